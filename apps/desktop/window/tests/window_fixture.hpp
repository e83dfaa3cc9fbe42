#pragma once
// The real window as its tests meet it: the program's own DesktopProgram
// with the real catalogue and the embedded front end, its folders inside a
// scratch folder, in the X server the test runs in (a fresh Xvfb per test,
// tests/under_xvfb). The test drives the event loop itself: it waits for the
// page, runs script in it, presses keys through the X server with xdotool
// and takes screenshots of the whole screen with ImageMagick's import.

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/desktop/application_context.hpp"
#include "apps/desktop/window/desktop_program.hpp"
#include "core/base/tests/scratch_dir.hpp"

namespace sorvelt::window::testing {

using namespace std::chrono_literals;

// A program's exit status and what it wrote.
struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

class WindowTest : public ::testing::Test {
protected:
    // The language the program starts in, as `ulvarn --lang` gives it; none
    // for the program started without one.
    virtual std::optional<i18n::Lang> starting_language() const { return std::nullopt; }

    void SetUp() override;
    void TearDown() override;

    // Runs the event loop until done() holds; false after the timeout, a
    // ceiling for a machine that other work loads, never a pace.
    bool spin_until(const std::function<bool()>& done, std::chrono::milliseconds timeout = 60s);
    // Runs the event loop for a while.
    void spin_for(std::chrono::milliseconds time);

    // The body of an async function run in the page; the JSON text of what it
    // returns, or "error: " and the message of what it throws. In the page's
    // own script world, or in the one named (shell_world: where the shell's
    // handler is window.webkit.messageHandlers.ulvarn).
    std::string page(const std::string& body, const char* world = nullptr);
    // The same in the shell's script world, with `shell` the shell's script
    // message handler: a test's way to the shell, as the page's relay
    // reaches it (the page's own way is the front end's alone). Its
    // postMessage answers with the command's JSON text, or fails with an
    // Error whose message is the failure text.
    std::string in_shell_world(const std::string& body);

    // Runs a program to its end, the event loop running meanwhile.
    Ran run_tool(const std::vector<std::string>& argv);
    // xdotool with these arguments; fails the test when it fails.
    std::string xdotool(const std::vector<std::string>& args);
    // Gives the window the keyboard, then presses the keys (xdotool's names,
    // "ctrl+2").
    void press(GtkWindow* window, const std::string& keys);
    // Presses the keys until answered() holds, waiting a while after each
    // press; false when it never does. For an accelerator the page carries
    // out, which may be lost while the page is still starting: a key sent
    // before the freshly shown window has the focus goes nowhere, and a menu
    // item chosen before the page has registered its menu channel is
    // dropped.
    bool press_until(GtkWindow* window, const std::string& keys,
                     const std::function<bool()>& answered);
    // Types text into the window's focused field.
    void type(GtkWindow* window, const std::string& text);
    // Opens a file chooser's location field with its accelerator and waits
    // until the field holds the keyboard, so that typing lands in it.
    void open_location(GtkWindow* chooser);

    // Moves the pointer through the X server to the middle of the page's
    // first element that matches selector; false when no such element lies
    // within the page's visible area.
    bool pointer_to(const std::string& selector);
    // Clicks there, as pointer_to finds it.
    bool click_in_page(const std::string& selector);
    // Turns the wheel there by notches (down when positive).
    bool wheel_in_page(const std::string& selector, int notches);

    // Whether a square the page paints at (x, y), above everything else,
    // shows on the screen there, and goes when the page takes it away.
    bool page_shows_square_at(int x, int y);
    // The colour at a point of the page as the X server shows it, "r,g,b".
    std::string colour_on_screen(int x, int y);

    // The whole screen as build/artefacts/window/<name>.png, once the window
    // has drawn.
    void screenshot(const std::string& name);

    // The X window of a GTK window.
    static std::string xid(GtkWindow* window);
    // The window's "WIDTHxHEIGHT" as the X server has it.
    std::string geometry(GtkWindow* window);

    // Types a project name into the page, which so has unsaved changes; true
    // once the page has told the shell of them.
    bool rename_project(const std::string& name);

    // Whether the page comes to hold an element that matches selector.
    bool page_shows(const std::string& selector);
    // A project of one pooled two-sample scenario, written through the
    // page's bridge as "Trial A.sorvelt" in the scratch folder and opened as
    // a user opens it: the menu's accelerator, then the GTK chooser. Its
    // path, once the page shows its form; empty when it never does.
    std::string open_trial_project();
    // Opens the project file of that name in the scratch folder as a user
    // opens it (with no unsaved work on screen); true once the page shows
    // its form.
    bool open_project_file(const std::string& name);
    // The first steps of that: puts up the open dialog with the menu's
    // accelerator and types the name into its location field, leaving the
    // choice to a press of Return; false when no dialog came.
    bool type_in_open_dialog(const std::string& name);

    // The resident memory of this process, the window's, in MiB.
    static long resident_mebibytes();

    // Writes the two recovery files; "both", "none" or the one left.
    void plant_recovery_files();
    std::string recovery_files() const;

    // A text property of a GTK object, "(none)" when it is unset.
    static std::string text_property(gpointer object, const char* name);

    // The dialog the window has put up, or null.
    static GtkWindow* dialog();
    // The window's menu item with this label, in any menu, or null.
    static GtkMenuItem* menu_item(GtkWindow* window, std::string_view label);

    std::unique_ptr<::sorvelt::testing::ScratchDir> scratch;
    shell::ApplicationContext context;
    std::unique_ptr<DesktopProgram> program;
};

}  // namespace sorvelt::window::testing
