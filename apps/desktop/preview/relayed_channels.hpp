#pragma once
// The channels of the preview's test mode. A browser has no channel to the
// shell, so the preview opens none; in the test mode a channel argument of
// the window's form, {"channel": id}, instead opens one whose messages are
// kept here until a test takes them (GET /__test/channels) and hands them
// to the page as the window would, through `__ulvarn_deliver`. A browser
// test thus sees a computation's real progress records.

#include <cstdint>
#include <deque>
#include <expected>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "apps/desktop/shell/channel.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::preview {

struct RelayedMessage {
    std::int64_t channel = 0;
    // The message's JSON text, as the channel was sent it.
    std::string text;

    bool operator==(const RelayedMessage&) const = default;
};

class RelayedChannels {
public:
    // Messages kept at most; beyond, the oldest are dropped (progress is
    // advisory, and an untaken backlog must not grow without end).
    static constexpr std::size_t capacity = 4096;

    // The channel for an argument: {"channel": id} with a whole id opens one
    // relayed here; an absent argument gets one that delivers nothing; any
    // other value is refused.
    std::expected<std::shared_ptr<shell::Channel>, std::string> open(const json::Value* argument);

    // Every message kept, oldest first, and none kept after.
    std::vector<RelayedMessage> take();

    // The messages kept, shared with the channels opened, which may outlive
    // this object in the work still running.
    struct Store {
        std::mutex mutex;
        std::deque<RelayedMessage> messages;
    };

private:
    std::shared_ptr<Store> store_ = std::make_shared<Store>();
};

}  // namespace sorvelt::preview

namespace sorvelt::json {

// Written only: {"channel": id, "text": the message's JSON text}.
template <>
struct Codec<preview::RelayedMessage> {
    static Value write(const preview::RelayedMessage& message);
};

}  // namespace sorvelt::json
