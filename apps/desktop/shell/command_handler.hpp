#pragma once
// The shell's one command handler: every call from the front end, through
// whichever bridge, comes here by name and is answered exactly once.

#include "apps/desktop/shell/call.hpp"
#include "apps/desktop/shell/command_table.hpp"
#include "apps/desktop/shell/services.hpp"
#include "apps/desktop/shell/shell_state.hpp"

namespace sorvelt::shell {

class CommandHandler {
public:
    // Both are borrowed for the handler's life.
    CommandHandler(ShellState& state, const Services& services) : context_{state, services} {}

    // Called on the main thread. A name that is not in the table is answered
    // "Command {command} not found" and no body runs; a main-thread command
    // runs to its end inside the call; a task command reads its arguments
    // and starts its work here, and answers later from wherever it ends; a
    // pool command is handed to the pool whole, its arguments read there
    // (from their text, when the bridge gave that) and answered from there.
    void handle(Call call) const;

private:
    Context context_;
};

}  // namespace sorvelt::shell
