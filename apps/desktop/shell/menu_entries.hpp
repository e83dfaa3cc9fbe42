#pragma once
// A built application menu as the menu channel reaches it: one MenuItem
// over each entry, so that menu_channel::find walks the menu bar and a
// change of an enabled state, a check mark or a label is made to the entry
// and then shown by whoever draws it (the window's native menu).

#include <functional>
#include <memory>
#include <vector>

#include "apps/desktop/shell/application_menu.hpp"
#include "apps/desktop/shell/menu.hpp"

namespace sorvelt::shell {

class MenuEntries {
public:
    // Shows a changed entry; false when it could not be shown, which the
    // item's setter reports.
    using Show = std::function<bool(const MenuEntry&)>;

    MenuEntries(std::vector<MenuEntry> bar, Show show);
    ~MenuEntries();
    MenuEntries(const MenuEntries&) = delete;
    MenuEntries& operator=(const MenuEntries&) = delete;

    // The menus of the bar, in order.
    std::vector<MenuItem*> items();
    // The entries as they stand after every change; their addresses last as
    // long as this object.
    const std::vector<MenuEntry>& bar() const { return bar_; }

private:
    class Item;
    std::vector<MenuEntry> bar_;
    Show show_;
    std::vector<std::unique_ptr<Item>> menus_;
};

}  // namespace sorvelt::shell
