#pragma once
// What every command body works with (the table in command_table.hpp names
// the bodies, commands/bodies.hpp declares them).

#include "apps/desktop/shell/services.hpp"
#include "apps/desktop/shell/shell_state.hpp"

namespace sorvelt::shell {

// The process-wide values and the borrowed services, both alive for longer
// than any command.
struct Context {
    ShellState& state;
    const Services& services;
};

}  // namespace sorvelt::shell
