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

#include <string>

typedef struct _WebKitUserContentManager WebKitUserContentManager;

namespace sorvelt::window {

// The script world the handler is registered in.
inline constexpr const char* shell_world = "ulvarn-shell";

// A script expression: a function (handler, message) that hands the handler
// a call's arguments longer than a part ahead of the call, as {part, of}
// messages, each answered before the next is sent and one text after
// another, and answers the call to send, which names the text they make
// ({…, args_from: of}); any other message it answers as it is. The
// window's main thread converts each text it is given to UTF-8, 50 ms for
// the 12 MB of a project at the limits of its file, which each seal and
// save of it sends; in parts of 256 Ki characters, a millisecond or two
// each, the page's other calls are answered between them. The relay hands
// on every call so.
std::string in_parts_script();

// Adds both scripts to the view's user content; handler_name is the
// handler's name in the shell's world.
void add_top_frame_relay(WebKitUserContentManager* contents, const char* handler_name);

}  // namespace sorvelt::window
