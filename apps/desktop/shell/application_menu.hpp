#pragma once
// The application menu as the program defines it: the seven menus of the
// menu bar with their items, ids, labels and accelerators, built whole in
// the interface language from the last menu state the front end sent. The
// window realises it as its native menu bar; the menu channel then switches
// the managed items in place (menu_entries.hpp). It is built at start-up and
// again after every change of language.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/desktop/shell/menu.hpp"
#include "apps/desktop/shell/records/menu_state.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::shell {

// Who the program is, as the menu and its About window name it.
struct MenuIdentity {
    std::string name;
    std::string version;
    std::optional<std::string> author;
    std::optional<std::string> copyright;
};

// The actions the window carries out itself, without the front end.
enum class StandardAction : unsigned char {
    separator,
    about,
    services,
    hide,
    hide_others,
    close_window,
    undo,
    redo,
    cut,
    copy,
    paste,
    select_all,
    full_screen,
    minimize,
    zoom,
};

// What the About window shows, and nothing else.
struct AboutPanel {
    std::string name;
    std::string version;
    std::vector<std::string> authors;
    std::optional<std::string> copyright;
    std::string credits;

    bool operator==(const AboutPanel&) const = default;
};

struct MenuEntry {
    MenuItem::Kind kind = MenuItem::Kind::plain;
    // The id a chosen item is reported by; empty for standard items and for
    // the menus of the menu bar.
    std::string id;
    // A menu's title or an item's label. Empty on a standard item that leaves
    // its label to the window (standard_label in English).
    std::string label;
    // Modifiers and key joined by "+", "CmdOrCtrl" being the Control key on
    // Linux ("CmdOrCtrl+Shift+S"); empty for none.
    std::string accelerator;
    bool enabled = true;
    bool checked = false;
    // A standard item's action.
    StandardAction action = StandardAction::separator;
    // The about item's window.
    std::optional<AboutPanel> about;
    // A menu's entries in order.
    std::vector<MenuEntry> entries;

    bool operator==(const MenuEntry&) const = default;
};

// The menu bar: the application's menu (titled with its name), File, Edit,
// View, Calculation, Window and Help. Labels are rendered in lang; a standard
// item carries a label only in French, since in English the window shows its
// own. Each managed item is enabled exactly when the state lists its id; the
// appearance item of the state's appearance is checked, and the inspector
// item reads "Hide Inspector" while the inspector is shown.
std::vector<MenuEntry> build_application_menu(const MenuIdentity& identity, i18n::Lang lang,
                                              const MenuState& state);

// The label of a standard item in the calling thread's language; name fills
// the About and Hide labels. Empty for a separator.
std::string standard_label(StandardAction action, std::string_view name);

}  // namespace sorvelt::shell
