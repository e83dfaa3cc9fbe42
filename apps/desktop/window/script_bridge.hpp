#pragma once
// The page's way to the shell inside the window: the script message
// handler "ulvarn" with promise replies, reached from the page's top-level
// frame alone through window.__ulvarn_shell (top_frame_relay.hpp), as
// apps/desktop/ui/src/bridge/transport.ts states it.
//
// - postMessage({command, args}) with args the JSON text of the argument
//   object (or left out) goes to the command handler on the main thread,
//   which reads the text where the command runs; the promise resolves with
//   the answer's JSON text or rejects with the failure text as its error's
//   message. Answers come from any thread and are handed to the main
//   thread, where WebKit is called.
// - postMessage({part, of}) adds the text part to the text named of, and
//   resolves with null; postMessage({command, args_from: of}) is the call
//   with that text as its args, which it takes (in_parts_script in
//   top_frame_relay.hpp sends long arguments so). A text holds at most
//   64 MiB, and at most 64 arrive at once; a page loaded anew drops them.
// - postMessage({theme}) sets the window's appearance ("light", "dark", or
//   null to follow the system) and resolves with null.
// - A channel argument {"channel": id} becomes a channel whose messages are
//   delivered by calling window.__ulvarn_deliver(id, text) in the page; an
//   absent or null one delivers nothing. The channels of a page stop
//   delivering once another page is loaded, since its ids mean nothing
//   there.
//
// Only the program's own page is answered, and only its top-level frame: a
// message while any other page is shown is refused before it is read, and
// no frame inside the page can post one.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "apps/desktop/shell/command_handler.hpp"
#include "apps/desktop/shell/language.hpp"
#include "apps/desktop/shell/main_loop.hpp"

typedef struct _WebKitWebView WebKitWebView;

namespace sorvelt::window {

// "light", "dark", or none to follow the system.
using SetTheme = std::function<void(const std::optional<std::string>&)>;

struct BridgeSetup {
    shell::MainThread& main;
    const shell::CommandHandler& handler;
    // The language of the bridge's own refusals.
    const shell::InterfaceLanguage& language;
    SetTheme set_theme;
};

class ScriptBridge {
public:
    // Registers the handler on view's user content manager; view and
    // everything in setup are borrowed for the bridge's life.
    ScriptBridge(WebKitWebView* view, BridgeSetup setup);
    // Unregisters the handler; answers still on their way are dropped.
    ~ScriptBridge();
    ScriptBridge(const ScriptBridge&) = delete;
    ScriptBridge& operator=(const ScriptBridge&) = delete;

    struct Page;

private:
    std::shared_ptr<Page> page_;
};

}  // namespace sorvelt::window
