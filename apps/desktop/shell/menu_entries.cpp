/*
 * Wraps a tree of menu entries in a parallel tree of MenuItem objects, each of which writes
 * changes into its entry and then calls the shared Show function. The items hold references into
 * the entries and to that function, so the entry vectors must not grow or shrink once the items
 * are built.
 */
#include "apps/desktop/shell/menu_entries.hpp"

#include <utility>

namespace sorvelt::shell {

class MenuEntries::Item final : public MenuItem {
public:
    Item(MenuEntry& entry, const Show& show) : entry_(entry), show_(show) {
        for (MenuEntry& inner : entry.entries)
            children_.push_back(std::make_unique<Item>(inner, show));
    }

    std::string_view id() const override { return entry_.id; }
    Kind kind() const override { return entry_.kind; }
    std::vector<MenuItem*> items() override {
        std::vector<MenuItem*> out;
        for (const auto& child : children_)
            out.push_back(child.get());
        return out;
    }

    bool set_enabled(bool enabled) override {
        if (entry_.kind == Kind::predefined) return false;
        // The entry is changed before it is shown, so it keeps the new value even when the answer
        // is false.
        entry_.enabled = enabled;
        return show();
    }
    bool set_checked(bool checked) override {
        if (entry_.kind != Kind::check) return false;
        entry_.checked = checked;
        return show();
    }
    bool set_label(const std::string& label) override {
        if (entry_.kind != Kind::plain && entry_.kind != Kind::check) return false;
        entry_.label = label;
        return show();
    }

private:
    // Without a Show function a change counts as shown.
    bool show() const { return !show_ || show_(entry_); }

    MenuEntry& entry_;
    const Show& show_;
    std::vector<std::unique_ptr<Item>> children_;
};

MenuEntries::MenuEntries(std::vector<MenuEntry> bar, Show show)
    : bar_(std::move(bar)), show_(std::move(show)) {
    for (MenuEntry& menu : bar_)
        menus_.push_back(std::make_unique<Item>(menu, show_));
}

// Defined here because destroying the unique_ptrs needs the complete Item type, which the header
// only declares.
MenuEntries::~MenuEntries() = default;

std::vector<MenuItem*> MenuEntries::items() {
    std::vector<MenuItem*> out;
    for (const auto& menu : menus_)
        out.push_back(menu.get());
    return out;
}

}  // namespace sorvelt::shell
