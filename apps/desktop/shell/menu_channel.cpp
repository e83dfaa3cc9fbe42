/*
 * Carries menu choices to the front end and menu state back to the menu items. Incoming state is
 * kept in a Store and put on the items by apply, which looks each managed id up with find; a
 * chosen id passes through handle, which filters it and hands it to Store::send. State and channel
 * have separate mutexes, so sending an id does not wait for a state being stored.
 */
#include "apps/desktop/shell/menu_channel.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/i18n/render.hpp"
#include "core/json/write.hpp"

namespace sorvelt::shell::menu_channel {
namespace {

bool listed(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

std::string inspector_title(bool shown) {
    return shown ? i18n::localize("shell.menu.inspector.hide", "Hide Inspector")
                 : i18n::localize("shell.menu.inspector.show", "Show Inspector");
}

MenuItem* find(const std::vector<MenuItem*>& items, std::string_view id) {
    for (MenuItem* item : items) {
        if (item->id() == id) return item;
        if (item->kind() == MenuItem::Kind::submenu) {
            // A submenu is searched only after its own id failed to match, and a miss inside it
            // falls through to the next sibling instead of ending the walk.
            if (MenuItem* inner = find(item->items(), id)) return inner;
        }
    }
    return nullptr;
}

void apply(const std::vector<MenuItem*>& items, const MenuState& state) {
    // With appearance "light" this is "appearance-light", so of the three appearance items that
    // one is checked and the other two are unchecked in the same pass.
    const std::string checked_id = "appearance-" + state.appearance;
    for (const std::string_view id : managed_ids) {
        MenuItem* item = find(items, id);
        if (item == nullptr) continue;
        const bool enabled = listed(state.enabled, id);
        // A refused change is passed over: the menu channel reports nothing.
        switch (item->kind()) {
            case MenuItem::Kind::check:
                item->set_enabled(enabled);
                item->set_checked(id == checked_id);
                break;
            case MenuItem::Kind::plain:
                item->set_enabled(enabled);
                if (id == "inspector") item->set_label(inspector_title(state.inspector_shown));
                break;
            case MenuItem::Kind::submenu:
            case MenuItem::Kind::predefined:
                break;
        }
    }
}

MenuState Store::state() const {
    const std::lock_guard lock(state_mutex_);
    // Returned by value, so the caller's copy stays whole when another thread stores a newer
    // state.
    return state_ ? *state_ : MenuState::initial();
}

void Store::store(MenuState state) {
    const std::lock_guard lock(state_mutex_);
    state_ = std::move(state);
}

void Store::register_channel(std::shared_ptr<Channel> channel) {
    // Declared outside the block so that it outlives the guard: a channel destructor that came
    // back to this Store under the lock would block on a mutex its own thread holds.
    std::shared_ptr<Channel> released;
    {
        const std::lock_guard lock(channel_mutex_);
        released = std::exchange(channel_, std::move(channel));
    }
    // The earlier channel is let go outside the lock.
}

bool Store::has_channel() const {
    const std::lock_guard lock(channel_mutex_);
    return channel_ != nullptr;
}

void Store::send(std::string_view id) const {
    std::shared_ptr<Channel> channel;
    {
        const std::lock_guard lock(channel_mutex_);
        // The copy shares ownership, so the channel lives through the send even if
        // register_channel replaces it meanwhile.
        channel = channel_;
    }
    if (!channel) return;
    std::string message;
    json::append_string(message, id);
    try {
        channel->send(std::move(message));
    } catch (const std::exception&) {
        // An undeliverable id is dropped, like one chosen before the front
        // end registered its channel.
    }
}

bool handle(const Store& store, std::string_view id, bool unsaved,
            const std::function<void()>& ask_before_new) {
    if (std::find(forwarded_ids.begin(), forwarded_ids.end(), id) == forwarded_ids.end())
        return false;
    if (id == "project-new" && unsaved) {
        // An empty function is skipped, since calling it would throw; the id still counts as
        // handled.
        if (ask_before_new) ask_before_new();
        return true;
    }
    store.send(id);
    return true;
}

}  // namespace sorvelt::shell::menu_channel
