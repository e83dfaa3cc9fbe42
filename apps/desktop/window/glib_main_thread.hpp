#pragma once
// The window's main thread as the command layer sees it: calls posted from
// any thread run one at a time, in the order posted, inside GLib's default
// main context, which the window's event loop runs on the main thread.

#include "apps/desktop/shell/main_loop.hpp"

namespace sorvelt::window {

class GlibMainThread final : public shell::MainThread {
public:
    // Never runs task inside the call, even on the main thread, so that a
    // reply posted from a command's body comes after the body has returned.
    void post(Task task) override;
};

}  // namespace sorvelt::window
