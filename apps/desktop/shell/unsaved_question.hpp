#pragma once
// The question put to the user before unsaved changes are given up: when the
// window closes, when the application quits, before another project is
// opened and before a new one is started.

#include "apps/desktop/shell/dialogs.hpp"

namespace sorvelt::shell {

enum class UnsavedKind { leave, quit, open, new_project };

// Its title, text and confirming button by kind, and "Keep editing" as the
// refusing button, in the calling thread's language.
Question unsaved_question(UnsavedKind kind);

}  // namespace sorvelt::shell
