#pragma once
// The application menu as the menu channel sees it: items found by id in a
// tree of items, whose enabled state, check mark and label can be changed
// after the menu is built. The window layer implements it over its native
// menu; where no window runs there is no menu.

#include <string>
#include <string_view>
#include <vector>

namespace sorvelt::shell {

class MenuItem {
public:
    enum class Kind : unsigned char { plain, check, submenu, predefined };

    virtual ~MenuItem() = default;
    virtual std::string_view id() const = 0;
    virtual Kind kind() const = 0;
    // A submenu's items in order; empty for every other kind.
    virtual std::vector<MenuItem*> items() = 0;
    // Each answers false when the change could not be made.
    virtual bool set_enabled(bool enabled) = 0;
    virtual bool set_checked(bool checked) = 0;
    virtual bool set_label(const std::string& label) = 0;
};

// The menu the application shows, and its rebuilding in a new language.
class ApplicationMenu {
public:
    virtual ~ApplicationMenu() = default;
    // The top-level items in order; empty while the application has no menu.
    virtual std::vector<MenuItem*> items() = 0;
    // Builds the whole menu again in the interface language and installs it
    // in place of the current one; a failure leaves the current menu.
    virtual void rebuild() = 0;
};

}  // namespace sorvelt::shell
