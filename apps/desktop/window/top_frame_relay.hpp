#pragma once
// Which frame of the page may reach the shell. The script message handler
// lives in a script world of its own, where no script of the page runs: a
// frame's own scripts, in the page's world, find no handler. Only into the
// page's top-level frame are two scripts put, before any of the page's own:
// one in the shell's world that relays to the handler what is posted to it
// from the top-level frame itself, on the one connection the page's way
// makes first, and ignores what any other frame posts; and one in the
// page's world that gives the page its way to the shell,
// window.__ulvarn_shell.postMessage(message), a promise of the handler's
// answer, to its first reader alone. A child frame, of whatever origin,
// gets neither, and a frame of the page's own origin, which reaches the
// page's window, finds no way there once the front end has taken it (the
// content policy lets the page load no frame at all).

typedef struct _WebKitUserContentManager WebKitUserContentManager;

namespace sorvelt::window {

// The script world the handler is registered in.
inline constexpr const char* shell_world = "ulvarn-shell";

// Adds both scripts to the view's user content; handler_name is the
// handler's name in the shell's world.
void add_top_frame_relay(WebKitUserContentManager* contents, const char* handler_name);

}  // namespace sorvelt::window
