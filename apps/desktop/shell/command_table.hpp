#pragma once
// The table of every command the front end can invoke: its name, where its
// work runs, and its body. A main-thread body answers inside the call; a
// task body reads its arguments, hands its work on (to the pool for
// blocking work, or to a dialog first) and answers later through the reply;
// a pool body runs whole on the pool for blocking work, its arguments read
// there. There are 31 commands, 17 on the main thread, 11 as tasks and 3 on
// the pool; no other name is served.

#include <string_view>

#include "apps/desktop/shell/answer.hpp"
#include "apps/desktop/shell/arguments.hpp"
#include "apps/desktop/shell/command_context.hpp"

namespace sorvelt::shell {

struct Command {
    std::string_view name;
    // Exactly one of the three is set: sync for a command that runs on the
    // main thread, task for one that runs as a task, pooled for one that
    // runs on the pool, its answer sent from there.
    Answer (*sync)(const Context&, const Arguments&) = nullptr;
    void (*task)(const Context&, const Arguments&, Reply) = nullptr;
    Answer (*pooled)(const Context&, const Arguments&) = nullptr;
};

// The command with exactly that name, letter case included; null for none.
const Command* find_command(std::string_view name);

}  // namespace sorvelt::shell
