#pragma once
// The application menu as the window's GTK menu bar, above the web view.
// The menu is built whole (shell/application_menu.hpp) in the interface
// language from the last menu state, realised as widgets with their
// accelerators, and replaced whole on a rebuild; between builds the menu
// channel switches its items through their entries, each change shown on
// its widget.
//
// The window carries out the standard items itself: the About window, Close
// Window (a close request, as the window's close button makes), the editing
// commands in the page, full screen, minimise and maximise. The items that
// have no counterpart on Linux (Services, Hide, Hide Others) and an empty
// menu are left out, with the separators that would stand next to each
// other.

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "apps/desktop/shell/application_menu.hpp"
#include "apps/desktop/shell/language.hpp"
#include "apps/desktop/shell/menu.hpp"
#include "apps/desktop/shell/menu_channel.hpp"

typedef struct _GtkWindow GtkWindow;
typedef struct _GtkBox GtkBox;
typedef struct _WebKitWebView WebKitWebView;

namespace sorvelt::window {

struct MenuSetup {
    // The menu bar is put first in box; window takes its accelerators.
    GtkWindow* window;
    GtkBox* box;
    WebKitWebView* view;
    shell::MenuIdentity identity;
    const shell::InterfaceLanguage& language;
    const shell::menu_channel::Store& store;
    // Called on the main thread with the id of each chosen item.
    std::function<void(std::string_view)> chosen;
};

class NativeMenu final : public shell::ApplicationMenu {
public:
    explicit NativeMenu(MenuSetup setup);
    ~NativeMenu() override;
    NativeMenu(const NativeMenu&) = delete;
    NativeMenu& operator=(const NativeMenu&) = delete;

    // Builds the menu and puts it in place of the current one; the failure
    // of the first entry that cannot be made, the current menu then staying.
    std::expected<void, std::string> install();

    std::vector<shell::MenuItem*> items() override;
    void rebuild() override;

    struct Built;

private:
    MenuSetup setup_;
    std::unique_ptr<Built> built_;
};

}  // namespace sorvelt::window
