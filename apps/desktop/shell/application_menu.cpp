/*
 * Builds the whole menu bar as a tree of entries in one language, without touching a window. A
 * short-lived builder holds the identity and the menu state by reference, and small helpers make
 * each kind of entry that the individual menus are assembled from. The language acts in two ways:
 * a scope on the calling thread steers the text lookups, while a flag in the builder decides
 * whether standard items carry a label at all. Managed items are matched to the state by id, so an
 * id changed here must change in whatever fills the state's list too.
 */
#include "apps/desktop/shell/application_menu.hpp"

#include <algorithm>
#include <utility>

#include "apps/desktop/shell/menu_channel.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::shell {
namespace {

using Kind = MenuItem::Kind;

// Builds the entries of one menu bar from one copy of the state.
class Builder {
public:
    // Keeps references to identity and state, so both must outlive the builder; its one use is a
    // temporary that ends within the call that received them.
    Builder(const MenuIdentity& identity, i18n::Lang lang, const MenuState& state)
        : identity_(identity), french_(lang == i18n::Lang::Fr), state_(state) {}

    std::vector<MenuEntry> bar() const {
        return {application(), file(), edit(), view(), calculation(), window(), help()};
    }

private:
    i18n::NamedArg name() const { return {"name", i18n::Arg::from(identity_.name)}; }

    // Leaves kind and enabled at their defaults, so an item made directly here is plain and
    // enabled whatever the state lists.
    static MenuEntry item(std::string id, std::string label, std::string accelerator) {
        MenuEntry entry;
        entry.id = std::move(id);
        entry.label = std::move(label);
        entry.accelerator = std::move(accelerator);
        return entry;
    }

    // Exact comparison of whole ids; an empty list therefore disables every managed item.
    bool listed(std::string_view id) const {
        return std::find(state_.enabled.begin(), state_.enabled.end(), id) != state_.enabled.end();
    }

    // An item whose enabled state follows the menu state.
    MenuEntry managed(std::string id, std::string label, std::string accelerator) const {
        MenuEntry entry = item(std::move(id), std::move(label), std::move(accelerator));
        // Looks up entry.id, not the parameter id, which was moved from on the line above.
        entry.enabled = listed(entry.id);
        return entry;
    }

    MenuEntry appearance(std::string id, std::string label) const {
        MenuEntry entry = managed(std::move(id), std::move(label), "");
        entry.kind = Kind::check;
        // The id's suffix must be the state's own word for the appearance: with "dark" the
        // comparison is against "appearance-dark", so only that item is checked. A word that
        // matches none of the ids leaves all of them unchecked.
        entry.checked = entry.id == "appearance-" + state_.appearance;
        return entry;
    }

    MenuEntry standard(StandardAction action) const {
        MenuEntry entry;
        entry.kind = Kind::predefined;
        entry.action = action;
        // For any language but French the label stays empty, which tells the window to use its
        // own. The identity's name is passed for every action, though only the About and Hide
        // labels use it.
        if (french_) entry.label = standard_label(action, identity_.name);
        return entry;
    }

    // The action keeps its default, StandardAction::separator, which is what tells this entry from
    // the other predefined ones.
    static MenuEntry separator() {
        MenuEntry entry;
        entry.kind = Kind::predefined;
        return entry;
    }

    // The id stays empty, since a submenu is opened rather than chosen; entries keep the order
    // given.
    static MenuEntry menu(std::string title, std::vector<MenuEntry> entries) {
        MenuEntry entry;
        entry.kind = Kind::submenu;
        entry.label = std::move(title);
        entry.entries = std::move(entries);
        return entry;
    }

    MenuEntry application() const {
        MenuEntry about = standard(StandardAction::about);
        about.about = AboutPanel{
            identity_.name,
            identity_.version,
            identity_.author ? std::vector<std::string>{*identity_.author}
                             : std::vector<std::string>{},
            identity_.copyright,
            i18n::localize("shell.menu.about.not-a-medical-device",
                           "Ulvarn is not a medical device: it informs the design of studies, not "
                           "the care of an identified patient."),
        };
        // The menu's title is the bare program name and is not translated. Quit is a plain item
        // with its own id, so choosing it is reported by that id instead of being carried out by
        // the window as a standard action.
        return menu(identity_.name,
                    {std::move(about), separator(),
                     item("settings", i18n::localize("shell.menu.settings", "Settings…"),
                          "CmdOrCtrl+,"),
                     separator(), standard(StandardAction::services), separator(),
                     standard(StandardAction::hide), standard(StandardAction::hide_others),
                     separator(),
                     item("quit-asking-first",
                          i18n::render("shell.menu.quit", "Quit {name}", {name()}),
                          "CmdOrCtrl+Q")});
    }

    // New, Open, Save and Save As bypass the menu state, so they stay enabled even when the state
    // lists nothing.
    MenuEntry file() const {
        return menu(
            i18n::localize("shell.menu.file", "File"),
            {item("project-new", i18n::localize("shell.menu.new-project", "New Project"),
                  "CmdOrCtrl+N"),
             item("project-open", i18n::localize("shell.menu.open", "Open…"), "CmdOrCtrl+O"),
             separator(),
             item("project-save", i18n::localize("shell.menu.save", "Save"), "CmdOrCtrl+S"),
             item("project-save-as", i18n::localize("shell.menu.save-as", "Save As…"),
                  "CmdOrCtrl+Shift+S"),
             separator(), standard(StandardAction::close_window)});
    }

    // Every entry is a standard action, so these items have no ids and the menu state cannot
    // disable them.
    MenuEntry edit() const {
        return menu(i18n::localize("shell.menu.edit", "Edit"),
                    {standard(StandardAction::undo), standard(StandardAction::redo), separator(),
                     standard(StandardAction::cut), standard(StandardAction::copy),
                     standard(StandardAction::paste), standard(StandardAction::select_all)});
    }

    // Apart from the standard full-screen item, each choice here is managed. The inspector's title
    // comes from the menu channel's own function, so a rebuilt menu and one switched in place
    // share the same wording.
    MenuEntry view() const {
        MenuEntry appearances =
            menu(i18n::localize("shell.menu.appearance", "Appearance"),
                 {appearance("appearance-system",
                             i18n::localize("shell.menu.appearance.system", "Same as system")),
                  separator(),
                  appearance("appearance-light", i18n::localize("shell.menu.appearance.light",
                                                                "Light")),
                  appearance("appearance-dark",
                             i18n::localize("shell.menu.appearance.dark", "Dark"))});
        return menu(
            i18n::localize("shell.menu.view", "View"),
            {managed("go-home", i18n::localize("shell.menu.start", "Start"), "CmdOrCtrl+1"),
             managed("go-catalogue", i18n::localize("shell.menu.catalogue", "Catalogue"),
                     "CmdOrCtrl+2"),
             managed("go-scenarios", i18n::localize("shell.menu.scenarios", "Scenarios"),
                     "CmdOrCtrl+3"),
             managed("go-validation", i18n::localize("shell.menu.validation", "Validation"),
                     "CmdOrCtrl+4"),
             separator(),
             managed("search", i18n::localize("shell.menu.search", "Search…"), "CmdOrCtrl+K"),
             separator(),
             managed("inspector", menu_channel::inspector_title(state_.inspector_shown),
                     "Alt+CmdOrCtrl+I"),
             std::move(appearances), separator(), standard(StandardAction::full_screen)});
    }

    // All of these are managed: a state that lists only "calculate" leaves that one enabled and
    // the other three disabled.
    MenuEntry calculation() const {
        return menu(i18n::localize("shell.menu.calculation", "Calculation"),
                    {managed("calculate", i18n::localize("shell.menu.calculate", "Calculate"),
                             "CmdOrCtrl+Enter"),
                     managed("add-scenario",
                             i18n::localize("shell.menu.add-scenario", "Add Scenario"),
                             "CmdOrCtrl+D"),
                     separator(),
                     managed("report", i18n::localize("shell.menu.report", "Generate Report…"),
                             "Shift+CmdOrCtrl+E"),
                     separator(),
                     managed("validate",
                             i18n::localize("shell.menu.validate", "Run Every Published Example"),
                             "Shift+CmdOrCtrl+R")});
    }

    MenuEntry window() const {
        return menu(i18n::localize("shell.menu.window", "Window"),
                    {standard(StandardAction::minimize), standard(StandardAction::zoom),
                     separator(), standard(StandardAction::close_window)});
    }

    // Has a title but no entries of its own.
    static MenuEntry help() { return menu(i18n::localize("shell.menu.help", "Help"), {}); }

    const MenuIdentity& identity_;
    bool french_;
    const MenuState& state_;
};

}  // namespace

std::vector<MenuEntry> build_application_menu(const MenuIdentity& identity, i18n::Lang lang,
                                              const MenuState& state) {
    // Has to be a named local that lives until bar() has returned, because the labels are looked
    // up in the thread's language while the menus are built. A temporary would end with its own
    // statement, before the first lookup.
    const auto guard = i18n::scope(lang);
    return Builder(identity, lang, state).bar();
}

// Looks texts up in whatever language the thread has at the call and sets none itself, so a caller
// that needs a given language must have it in scope first. The switch has no default, which lets a
// compiler warn when a new action lacks a label.
std::string standard_label(StandardAction action, std::string_view name) {
    const i18n::NamedArg named{"name", i18n::Arg::from(name)};
    switch (action) {
        case StandardAction::separator:
            return {};
        case StandardAction::about:
            return i18n::render("shell.menu.about", "About {name}", {named});
        case StandardAction::services:
            return i18n::localize("shell.menu.services", "Services");
        case StandardAction::hide:
            return i18n::render("shell.menu.hide", "Hide {name}", {named});
        case StandardAction::hide_others:
            return i18n::localize("shell.menu.hide-others", "Hide Others");
        case StandardAction::close_window:
            return i18n::localize("shell.menu.close-window", "Close Window");
        case StandardAction::undo:
            return i18n::localize("shell.menu.undo", "Undo");
        case StandardAction::redo:
            return i18n::localize("shell.menu.redo", "Redo");
        case StandardAction::cut:
            return i18n::localize("shell.menu.cut", "Cut");
        case StandardAction::copy:
            return i18n::localize("shell.menu.copy", "Copy");
        case StandardAction::paste:
            return i18n::localize("shell.menu.paste", "Paste");
        case StandardAction::select_all:
            return i18n::localize("shell.menu.select-all", "Select All");
        case StandardAction::full_screen:
            return i18n::localize("shell.menu.fullscreen", "Enter Full Screen");
        case StandardAction::minimize:
            return i18n::localize("shell.menu.minimize", "Minimize");
        case StandardAction::zoom:
            return i18n::localize("shell.menu.zoom", "Maximize");
    }
    // Reached only by a value that is none of the enumerators, since each of them returns above.
    return {};
}

}  // namespace sorvelt::shell
