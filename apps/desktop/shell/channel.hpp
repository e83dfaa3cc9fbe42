#pragma once
// A one-way, ordered channel that the front end creates for one command and
// passes as an argument (the progress channel `onProgress`, the menu channel
// `channel`). The shell sends it JSON messages; how a message reaches the
// page is the bridge's business (the window's script bridge, or nothing at
// all in the browser preview).

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/json/value.hpp"

namespace sorvelt::shell {

class Channel {
public:
    virtual ~Channel() = default;
    // Sends one message, a JSON text. False when it cannot be delivered (the
    // page was reloaded, the channel was dropped); may be called from any
    // thread, also from several at once.
    virtual bool send(std::string message) = 0;
};

// How a bridge turns the argument under key (null when the key is absent)
// into the channel the page created, or the detail of why it cannot.
using ChannelOpener = std::function<std::expected<std::shared_ptr<Channel>, std::string>(
    std::string_view key, const json::Value* value)>;

// A channel that delivers nothing and reports every message as delivered:
// what a caller without a page gets (the browser preview sends no channel).
class DetachedChannel final : public Channel {
public:
    bool send(std::string) override { return true; }
};

}  // namespace sorvelt::shell
