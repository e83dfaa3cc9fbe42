#pragma once
// The application context: what the program is and shows, compiled into it
// and built once at start-up, on a thread of its own with an 8 MiB stack
// while the main thread waits. Nothing of it is read from a file or from the
// command line.
//
// A start-up failure is written to the standard error stream and ends the
// process with status 101; nothing is shown in a window.

#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "apps/desktop/front_end/embedded_files.hpp"
#include "apps/desktop/startup_failure.hpp"

namespace sorvelt::shell {

// The program's one window, in logical pixels.
struct WindowSettings {
    std::string_view label = "main";
    std::string_view title = "Sorvelt Ulvarn";
    int width = 1280;
    int height = 860;
    // It can grow without limit.
    int minimum_width = 980;
    int minimum_height = 640;
};

struct ApplicationContext {
    std::string_view product_name = "Sorvelt Ulvarn";
    std::string_view version = "2.0.1";
    std::string_view identifier = "org.sorvelt.ulvarn";
    // Named in the About window when set.
    std::optional<std::string_view> author;
    std::optional<std::string_view> copyright;
    WindowSettings window;
    // The page may load only its own content: images from its own files or
    // data addresses, styles from its own files or inline, and no frame,
    // worker or plugin content (an object or an embed) at all, since a
    // frame of its own origin would reach the page and an object or an embed
    // of its own page runs a second copy of it. It has no base address to
    // move and no form to send anywhere. The window and the preview server
    // both send this one text.
    std::string_view content_policy =
        "default-src 'self'; style-src 'self' 'unsafe-inline'; img-src 'self' data:; "
        "frame-src 'none'; child-src 'none'; object-src 'none'; base-uri 'none'; "
        "form-action 'none'";
    std::span<const front_end::EmbeddedFile> front_end;
};

// Builds the context with build on a new thread with an 8 MiB stack and
// waits for it. The failures, as the text for the error stream: "unable to
// create thread with 8MiB stack: {reason}", or the thread's abnormal end.
std::expected<ApplicationContext, std::string> build_context_on_own_thread(
    ApplicationContext (*build)());

// The context of this build.
ApplicationContext compiled_context();

}  // namespace sorvelt::shell
