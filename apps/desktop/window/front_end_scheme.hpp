#pragma once
// The embedded front end served to the web view from the program itself
// under the custom scheme "ulvarn" ("ulvarn://app/index.html"), registered
// as secure (the page is a secure context) and CORS-enabled (its module
// scripts load in CORS mode). Every answer carries the compiled-in content
// policy, which confines the page to its own files, data images and inline
// styles.

#include <string_view>

#include "apps/desktop/application_context.hpp"

typedef struct _WebKitWebContext WebKitWebContext;

namespace sorvelt::window {

inline constexpr std::string_view front_end_scheme = "ulvarn";
// Where the page lives: its origin is "ulvarn://app".
inline constexpr std::string_view front_end_origin = "ulvarn://app";
inline constexpr std::string_view front_end_page = "ulvarn://app/index.html";

// Whether an address lies inside the front end's origin.
bool is_front_end_address(std::string_view uri);

// Registers the scheme on web_context; context is borrowed for the web
// context's life. A path outside the embedded files is answered 404. With a
// page language (a tag of this build, "fr"), the page is served read in it
// (page_language.hpp).
void register_front_end_scheme(WebKitWebContext* web_context, const shell::ApplicationContext& context,
                               std::string_view page_language = {});

}  // namespace sorvelt::window
