#pragma once
// What the web view lets its page do beyond the content policy: the page
// never leaves the front end (a navigation or a new window to any other
// address is refused, so no outside page ever reaches the shell's script
// handler), and its context menu offers editing only, without the
// navigation entries (a reload would drop the page's unsaved state).

typedef struct _WebKitWebView WebKitWebView;

namespace sorvelt::window {

void confine_to_front_end(WebKitWebView* view);

}  // namespace sorvelt::window
