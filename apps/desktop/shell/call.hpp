#pragma once
// One invocation of a named command, as a bridge hands it to the command
// handler.

#include <string>

#include "apps/desktop/shell/answer.hpp"
#include "apps/desktop/shell/channel.hpp"
#include "core/json/value.hpp"

namespace sorvelt::shell {

struct Call {
    // Compared exactly, letter case included.
    std::string command;
    // The arguments object, camel-case keys.
    json::Value args;
    // Opens the channel arguments; a call without one can open none.
    ChannelOpener channels;
    Reply reply;
};

}  // namespace sorvelt::shell
