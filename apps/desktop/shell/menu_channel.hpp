#pragma once
// The menu channel joins the native menu and the front end both ways.
// Downwards, the id of each chosen menu item goes as a JSON string on the
// channel the front end registered with menu_events. Upwards, the front end
// sends the menu state with menu_state; it is kept, so that a menu built
// again later (after a change of language) starts from it, and applied to
// the menu's managed items.

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/desktop/shell/channel.hpp"
#include "apps/desktop/shell/menu.hpp"
#include "apps/desktop/shell/records/menu_state.hpp"

namespace sorvelt::shell::menu_channel {

// The items whose enabled state (and check mark or label) follow the menu
// state, in the order in which it is applied.
inline constexpr std::array<std::string_view, 13> managed_ids = {
    "go-home",         "go-catalogue", "go-scenarios",      "go-validation",
    "search",          "inspector",    "appearance-system", "appearance-light",
    "appearance-dark", "calculate",    "add-scenario",      "report",
    "validate"};

// The items whose choice is passed on to the front end.
inline constexpr std::array<std::string_view, 18> forwarded_ids = {
    "settings",         "project-new",     "project-open", "project-save",
    "project-save-as",  "go-home",         "go-catalogue", "go-scenarios",
    "go-validation",    "search",          "inspector",    "appearance-system",
    "appearance-light", "appearance-dark", "calculate",    "add-scenario",
    "report",           "validate"};

// The inspector item's label in the calling thread's language.
std::string inspector_title(bool shown);

// The first item with that id in a depth-first walk: each level's items in
// order, a submenu's items right after the submenu itself; null when none.
MenuItem* find(const std::vector<MenuItem*>& items, std::string_view id);

// Applies the state to the managed items, in their order: a check item is
// enabled when listed and checked when it is "appearance-" followed by the
// state's appearance; a plain item is enabled when listed, and the
// inspector item also takes its label; other kinds and ids the menu lacks
// are left alone, and a change the menu refuses is passed over. Labels are
// in the calling thread's language.
void apply(const std::vector<MenuItem*>& items, const MenuState& state);

// The last state received and the registered channel, each behind a lock
// of its own; the two are never held together, and the channel's lock is
// released before a message is sent.
class Store {
public:
    // The last state received, or MenuState::initial() while none was.
    MenuState state() const;
    void store(MenuState state);

    // Registers the front end's channel in place of (and releasing) any
    // earlier one.
    void register_channel(std::shared_ptr<Channel> channel);
    // Whether the front end has registered a channel yet.
    bool has_channel() const;

    // Sends the id as a JSON string on the registered channel; without one,
    // or when it cannot be delivered, the id is dropped.
    void send(std::string_view id) const;

private:
    mutable std::mutex state_mutex_;
    std::optional<MenuState> state_;
    mutable std::mutex channel_mutex_;
    std::shared_ptr<Channel> channel_;
};

// What the menu-event handler does with a chosen item other than quitting:
// false, doing nothing, for an id that is not forwarded; "project-new"
// while unsaved hands the question to ask_before_new (which sends the id
// itself once the user discards) and answers true at once; any other
// forwarded id is sent, and true.
bool handle(const Store& store, std::string_view id, bool unsaved,
            const std::function<void()>& ask_before_new);

}  // namespace sorvelt::shell::menu_channel
