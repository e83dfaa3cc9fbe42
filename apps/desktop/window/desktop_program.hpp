#pragma once
// `ulvarn` without a command: the desktop window. One GTK window, 1280 × 860
// at first and never smaller than 980 × 640, holds the application menu above
// a WebKitGTK view of the embedded front end; the view reaches the command
// layer through the script bridge, and the window's close requests and the
// chosen menu items go to the shell's window events. The event loop runs on
// the main thread until the window is destroyed or the program is told to
// exit.

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "apps/desktop/application_context.hpp"
#include "apps/desktop/shell/shell_state.hpp"
#include "apps/desktop/shell/window_events.hpp"
#include "core/catalogue/ulvarn.hpp"
#include "core/i18n/lang.hpp"

typedef struct _GtkWindow GtkWindow;
typedef struct _WebKitWebView WebKitWebView;

namespace sorvelt::window {

class DesktopProgram final : public shell::DesktopControl {
public:
    // After GTK is initialised, on the main thread: builds the window, its
    // menu and its view, and loads the page. context and catalogue are
    // borrowed for the program's life. With a language, the interface starts
    // in it, and the page is read in it until its settings choose another.
    DesktopProgram(const shell::ApplicationContext& context, std::function<const Ulvarn&()> catalogue,
                   std::optional<i18n::Lang> language = std::nullopt);
    ~DesktopProgram() override;
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    // Shows the window.
    void show();
    // Shows the window and runs the event loop until the program ends; its
    // exit status.
    int run();

    void exit(int status) override;
    void destroy_window() override;

    // For the window's tests, which drive the event loop themselves.
    GtkWindow* window() const;
    WebKitWebView* web_view() const;
    shell::ShellState& state();
    // The exit status once the program has ended (the window destroyed, or
    // an exit asked for).
    std::optional<int> ended() const;

    struct Parts;

private:
    std::unique_ptr<Parts> parts_;
};

// The program's start: the context built on its own thread, GTK started,
// then the window until it closes, in the language asked for (English
// otherwise, until the page chooses). A failure to start writes one line to
// err, in that language, and answers 101.
int run_desktop(std::ostream& err, std::optional<i18n::Lang> language = std::nullopt);

}  // namespace sorvelt::window
