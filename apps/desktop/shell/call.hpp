#pragma once
// One invocation of a named command, as a bridge hands it to the command
// handler.

#include <atomic>
#include <memory>
#include <string>
#include <variant>

#include "apps/desktop/shell/answer.hpp"
#include "apps/desktop/shell/channel.hpp"
#include "core/json/value.hpp"

namespace sorvelt::shell {

// The arguments of a call as the JSON text the page sent (an empty text is
// an object without keys), for the command handler to read where the
// command runs.
struct ArgumentsText {
    std::string text;
};

struct Call {
    // Compared exactly, letter case included.
    std::string command;
    // The arguments object, camel-case keys: read already by the bridge, or
    // its text, which a command whose work runs on the pool reads there, so
    // that the project a page sends is read off the main thread.
    std::variant<json::Value, ArgumentsText> args;
    // Opens the channel arguments; a call without one can open none.
    ChannelOpener channels;
    Reply reply;
    // The cancel flag of the job the call starts, when the bridge holds it
    // to stop that job itself once nobody waits for the answer (the preview
    // server's client has gone); null: the job gets a flag of its own.
    std::shared_ptr<std::atomic<bool>> job_flag = nullptr;
};

}  // namespace sorvelt::shell
