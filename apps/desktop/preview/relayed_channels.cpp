/*
 * Collects the messages of running commands in one bounded store until a test drains it. Opening a
 * channel reads the id out of the page's argument and gives the new channel a share of the store.
 * Sends and takes then meet only there, under its mutex, so they may come from different threads.
 */
#include "apps/desktop/preview/relayed_channels.hpp"

#include "core/json/read.hpp"

namespace sorvelt::preview {
namespace {

class RelayedChannel final : public shell::Channel {
public:
    RelayedChannel(std::int64_t id, std::shared_ptr<RelayedChannels::Store> store)
        : id_(id), store_(std::move(store)) {}

    bool send(std::string message) override {
        const std::lock_guard lock(store_->mutex);
        // Making room first holds the size at 4096: the next message pushes out the oldest,
        // whichever channel sent that one.
        if (store_->messages.size() == RelayedChannels::capacity) store_->messages.pop_front();
        store_->messages.push_back({id_, std::move(message)});
        return true;
    }

private:
    std::int64_t id_;
    std::shared_ptr<RelayedChannels::Store> store_;
};

}  // namespace

std::expected<std::shared_ptr<shell::Channel>, std::string> RelayedChannels::open(
    const json::Value* argument) {
    if (argument == nullptr) return std::make_shared<shell::DetachedChannel>();
    auto fields = json::Fields::open(*argument, "the channel");
    if (!fields) return std::unexpected(fields.error().message);
    auto id = fields->required("channel");
    if (!id) return std::unexpected(id.error().message);
    auto number = json::read_i64(**id, "channel");
    if (!number) return std::unexpected(number.error().message);
    // Ids are not checked for duplicates: two channels opened with the same id mix their messages
    // under it.
    return std::make_shared<RelayedChannel>(*number, store_);
}

std::vector<RelayedMessage> RelayedChannels::take() {
    const std::lock_guard lock(store_->mutex);
    // The moved-from messages still sit in the deque, so it must be cleared before the lock is
    // released.
    std::vector<RelayedMessage> taken(std::make_move_iterator(store_->messages.begin()),
                                      std::make_move_iterator(store_->messages.end()));
    store_->messages.clear();
    return taken;
}

}  // namespace sorvelt::preview

namespace sorvelt::json {

Value Codec<preview::RelayedMessage>::write(const preview::RelayedMessage& message) {
    Object o;
    put(o, "channel", Value(message.channel));
    put(o, "text", Value(message.text));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
