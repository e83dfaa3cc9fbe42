#pragma once
// Asking before unsaved changes are given up by closing the window, quitting
// or starting a new project from the menu. The question is put up without
// waiting: the caller (an event handler on the main thread) returns at once
// and the answer is acted on when it comes. Opening a project asks inside
// its command instead, and waits (project_file_commands.cpp).

#include <functional>

#include "apps/desktop/shell/command_context.hpp"
#include "apps/desktop/shell/unsaved_question.hpp"

namespace sorvelt::shell {

// Puts up the question of kind in the interface language, unless one is up
// already, which then answers for this request too. "Keep editing",
// or the dialog dismissed, changes nothing. The discarding answer clears the
// unsaved flag, removes the recovery files (a folder that cannot be found,
// a missing or stubborn file are passed over) and then runs discarded.
void ask_before_discarding(const Context& ctx, UnsavedKind kind,
                           std::move_only_function<void()> discarded);

}  // namespace sorvelt::shell
