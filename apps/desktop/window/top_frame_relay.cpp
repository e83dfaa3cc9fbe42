#include "apps/desktop/window/top_frame_relay.hpp"

#include <webkit2/webkit2.h>

#include <string>

namespace sorvelt::window {
namespace {

// The message the page's world posts to its own window to hand the shell's
// world one end of a message channel.
constexpr const char* connect = "ulvarn-shell-connect";

// In the shell's world: a message to the window whose source is the window
// itself (the top-level frame's own script; a child frame posting to its
// parent is the source of its own messages) brings a port, and every call
// on that port goes to the handler, its answer or failure coming back. Only
// the first such message connects: the page's own way posts it before any
// script of the page runs, and a later one, whoever posts it (a frame
// inside the page through a function of the page's, which makes the page
// its source), is ignored. Each call goes to the handler as
// in_parts_script makes it.
std::string relay_script(const char* handler_name) {
    return std::string(R"((() => {
  const shell = window.webkit.messageHandlers[")") + handler_name + R"("];
  const in_parts = )" + in_parts_script() + R"(;
  let connected = false;
  window.addEventListener('message', (event) => {
    if (event.source !== window || event.data !== ")" + connect + R"(" || event.ports.length !== 1) return;
    event.stopImmediatePropagation();
    if (connected) return;
    connected = true;
    const port = event.ports[0];
    port.onmessage = ({ data }) => {
      if (typeof data !== 'object' || data === null) return;
      in_parts(shell, data.message).then((message) => shell.postMessage(message)).then(
        (answer) => port.postMessage({ id: data.id, answer }),
        (error) => port.postMessage({ id: data.id, error: error instanceof Error ? error.message : String(error) }));
    };
  }, true);
})();)";
}

// In the page's world: the page's way to the shell, connected once and
// given once. Its first reader takes it (the front end, as it starts), and
// the window holds it no longer: a frame inside the page, which reaches
// whatever the page's window holds, finds nothing there.
std::string interface_script() {
    return std::string(R"((() => {
  const channel = new MessageChannel();
  const waiting = new Map();
  let next = 1;
  channel.port1.onmessage = ({ data }) => {
    const reply = waiting.get(data.id);
    if (reply === undefined) return;
    waiting.delete(data.id);
    if ('error' in data) reply.reject(new Error(data.error));
    else reply.resolve(data.answer);
  };
  window.postMessage(")") + connect + R"(", '*', [channel.port2]);
  const post = (message) => new Promise((resolve, reject) => {
    const id = next++;
    waiting.set(id, { resolve, reject });
    try {
      channel.port1.postMessage({ id, message });
    } catch (error) {
      waiting.delete(id);
      reject(error);
    }
  });
  const shell = Object.freeze({ postMessage: post });
  Object.defineProperty(window, '__ulvarn_shell', {
    configurable: true,
    get() {
      delete window.__ulvarn_shell;
      return shell;
    },
  });
})();)";
}

void add(WebKitUserContentManager* contents, WebKitUserScript* script) {
    webkit_user_content_manager_add_script(contents, script);
    webkit_user_script_unref(script);
}

}  // namespace

std::string in_parts_script() {
    return R"((() => {
  const part = 1 << 18;
  let texts = 0;
  // One text's parts at a time, so that the shell is sent one part at once.
  let sending = Promise.resolve();
  const send = async (shell, args, of) => {
    for (let at = 0; at < args.length;) {
      let end = Math.min(at + part, args.length);
      // Never between the two halves of a character outside the BMP.
      const last = args.charCodeAt(end - 1);
      if (end < args.length && last >= 0xd800 && last <= 0xdbff) end -= 1;
      await shell.postMessage({ part: args.slice(at, end), of });
      at = end;
    }
  };
  return async (shell, message) => {
    if (typeof message !== 'object' || message === null || typeof message.args !== 'string' ||
        message.args.length <= part) return message;
    const { args, ...rest } = message;
    const of = String(++texts);
    const sent = sending.then(() => send(shell, args, of));
    sending = sent.catch(() => {});
    await sent;
    return { ...rest, args_from: of };
  };
})())";
}

void add_top_frame_relay(WebKitUserContentManager* contents, const char* handler_name) {
    add(contents, webkit_user_script_new_for_world(relay_script(handler_name).c_str(),
                                                   WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, shell_world,
                                                   nullptr, nullptr));
    add(contents, webkit_user_script_new(interface_script().c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
}

}  // namespace sorvelt::window
