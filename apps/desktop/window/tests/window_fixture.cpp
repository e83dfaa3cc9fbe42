/*
 * Runs the real program inside the test process and drives it from outside as a user would, with
 * xdotool for keys and pointer, while scripts run in its web view read back what the page holds.
 * Since the window, the page's answers and the watched child processes all depend on GLib's main
 * loop, the waits here go through spin_until, which keeps that loop turning. SetUp points the
 * storage at a scratch folder before GTK starts, and the recovery, project and file dialog helpers
 * work in that same folder.
 */
#include "apps/desktop/window/tests/window_fixture.hpp"

#include <gdk/gdkx.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "apps/desktop/tests/resident_memory.hpp"
#include "apps/desktop/window/top_frame_relay.hpp"
#include "apps/desktop/window/web_renderer.hpp"
#include "core/json/codec.hpp"
#include "core/json/read.hpp"

namespace sorvelt::window::testing {

namespace fs = std::filesystem;

// A skip or a failed start leaves here early, and TearDown still runs after it, possibly with no
// program made.
void WindowTest::SetUp() {
    scratch = std::make_unique<::sorvelt::testing::ScratchDir>();
    // The program's storage, cache and recovery files stay inside the test's
    // folder: set before GTK or WebKit first ask where they are.
    setenv("XDG_DATA_HOME", (scratch->path() / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (scratch->path() / "cache").c_str(), 1);
    // Nor do the tester's own GTK settings (theme, dark preference) reach
    // the window, and the file choosers are GTK's own dialogs, not a
    // desktop portal's.
    setenv("XDG_CONFIG_HOME", (scratch->path() / "config").c_str(), 1);
    unsetenv("GTK_THEME");
    unsetenv("GTK_USE_PORTAL");
    setenv("SORVELT_RECOVERY_DIR", (scratch->path() / "recovery").c_str(), 1);
    // The web view's renderer keeps no shader cache, which would outlive
    // the folder.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    // As the program chooses at its start.
    choose_web_renderer();
    // Unlike gtk_init, this check returns false without a display instead of ending the process,
    // so the test can be skipped.
    if (!gtk_init_check(nullptr, nullptr)) {
        GTEST_SKIP() << "no X display: the window tests run in a virtual X server through "
                        "apps/desktop/window/tests/under_xvfb (Debian packages xvfb, xauth, "
                        "dbus-x11, xdotool, imagemagick)";
    }
    context = shell::compiled_context();
    // The starting language comes from a virtual method, so a derived fixture can choose it by
    // overriding. That works because SetUp runs once the whole fixture has been constructed.
    program = std::make_unique<DesktopProgram>(
        context, []() -> const Ulvarn& { return shell::catalogue(); }, starting_language());
    program->show();
    // The page is up once its root view has drawn. The first start of a web
    // process on a cold machine can take several seconds.
    ASSERT_TRUE(spin_until(
        [&] {
            // The order matters: while the view is loading, the script is not run at all. The
            // count comes back as JSON text, hence the comparison with "0".
            return !webkit_web_view_is_loading(program->web_view()) &&
                   page("return document.querySelector('#app')?.childElementCount ?? 0") != "0";
        },
        60s))
        << "the page did not load";
}

void WindowTest::TearDown() {
    // The program goes before its folder, and the short spin lets the main loop deal with what the
    // closing left pending while the files still exist.
    program.reset();
    spin_for(50ms);
    scratch.reset();
}

// The condition is tested before the clock, so it is asked at least once even with a timeout of
// zero. It may itself call page, which spins again inside this loop; the time is checked only
// between two tests, so a slow condition can overrun the timeout.
bool WindowTest::spin_until(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // FALSE keeps the iteration from blocking: it handles what is ready and returns, where a
        // blocking one could sleep past the deadline on a quiet loop.
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        g_usleep(2000);
    }
}

void WindowTest::spin_for(std::chrono::milliseconds time) {
    const auto until = std::chrono::steady_clock::now() + time;
    // The extra second keeps the timeout behind the condition, so it is the condition that ends
    // the wait.
    spin_until([&] { return std::chrono::steady_clock::now() > until; }, time + 1s);
}

// The body is wrapped in an async function, so it may use both return and await, and its result
// comes back as JSON. A string therefore keeps its quotes ("fr" with them, five characters more or
// less being four letters and marks aside), a boolean reads true or false, a body that returns
// nothing gives undefined, and a script that throws gives a text starting with "error: ". A null
// world is the page's own.
std::string WindowTest::page(const std::string& body, const char* world) {
    struct Result {
        bool done = false;
        std::string text;
    } result;
    webkit_web_view_call_async_javascript_function(
        program->web_view(), ("return JSON.stringify(await (async () => {" + body + "})());").c_str(),
        -1, nullptr, world, nullptr, nullptr,
        [](GObject* view, GAsyncResult* finished, gpointer data) {
            // This runs from the main loop, inside the spin_until below, and done is set last,
            // once the text is complete.
            auto& out = *static_cast<Result*>(data);
            GError* error = nullptr;
            JSCValue* value = webkit_web_view_call_async_javascript_function_finish(
                WEBKIT_WEB_VIEW(view), finished, &error);
            if (value == nullptr) {
                out.text = std::string("error: ") + error->message;
                g_error_free(error);
            } else {
                // JSON.stringify of undefined is itself undefined, not a string, so that case is
                // told apart before the conversion.
                char* text = jsc_value_is_undefined(value) ? nullptr : jsc_value_to_string(value);
                out.text = text != nullptr ? text : "undefined";
                g_free(text);
                g_object_unref(value);
            }
            out.done = true;
        },
        &result);
    EXPECT_TRUE(spin_until([&] { return result.done; })) << "no answer to: " << body;
    return result.text;
}

// The body runs in the script world named by shell_world, with the message handler already at hand
// as shell.
std::string WindowTest::in_shell_world(const std::string& body) {
    return page("const shell = window.webkit.messageHandlers.ulvarn;\n" + body, shell_world);
}

// The tool runs beside a turning main loop, not a blocking wait: the window it acts on belongs to
// this very process and could not answer a focus request or a key while the test stood still.
Ran WindowTest::run_tool(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    GPid pid = 0;
    gint out_fd = -1, err_fd = -1;
    GError* error = nullptr;
    // The child watch below needs a child that GLib has not already reaped, hence the second flag.
    if (!g_spawn_async_with_pipes(nullptr, args.data(), nullptr,
                                  GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD),
                                  nullptr, nullptr, &pid, nullptr, &out_fd, &err_fd, &error)) {
        ADD_FAILURE() << "cannot run " << argv[0] << ": " << error->message;
        g_error_free(error);
        return {};
    }
    struct Child {
        bool ended = false;
        int status = -1;
    } child;
    g_child_watch_add(
        pid,
        [](GPid ended, gint status, gpointer data) {
            auto& c = *static_cast<Child*>(data);
            // A tool ended by a signal counts as -1, so 0 stands only for a normal and successful
            // end.
            c.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            c.ended = true;
            g_spawn_close_pid(ended);
        },
        &child);
    // The pipes are read after the end: the tools write a few lines only.
    EXPECT_TRUE(spin_until([&] { return child.ended; })) << argv[0] << " did not end";
    // Reads until the end of the stream or an error, then closes the descriptor, so each pipe can
    // be drained once.
    const auto drain = [](int fd) {
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
        close(fd);
        return text;
    };
    return {child.status, drain(out_fd), drain(err_fd)};
}

// A failing call marks the test as failed but does not stop it; the caller still gets whatever was
// printed.
std::string WindowTest::xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    const Ran ran = run_tool(argv);
    EXPECT_EQ(ran.status, 0) << "xdotool failed: " << ran.err;
    return ran.out;
}

// The keys go to the focused window, so the focus is moved first and waited for. The spin
// afterwards gives GTK time to handle them.
void WindowTest::press(GtkWindow* window, const std::string& keys) {
    xdotool({"windowfocus", "--sync", xid(window)});
    xdotool({"key", "--clearmodifiers", keys});
    spin_for(100ms);
}

// Up to 12 presses with 5 s for each answer, so at least a minute before giving up. The keys may
// arrive more than once, so this suits only those whose repetition does no harm.
bool WindowTest::press_until(GtkWindow* window, const std::string& keys,
                             const std::function<bool()>& answered) {
    for (int attempt = 0; attempt < 12; ++attempt) {
        press(window, keys);
        if (spin_until(answered, 5s)) return true;
    }
    return false;
}

void WindowTest::type(GtkWindow* window, const std::string& text) {
    xdotool({"windowfocus", "--sync", xid(window)});
    xdotool({"type", "--delay", "10", text});
    spin_for(100ms);
}

// Text typed before the entry has the focus would go elsewhere in the dialog, so the wait comes
// before any typing.
void WindowTest::open_location(GtkWindow* chooser) {
    press(chooser, "ctrl+l");
    EXPECT_TRUE(spin_until([&] { return GTK_IS_ENTRY(gtk_window_get_focus(chooser)); }))
        << "no location field";
}

// Moves the pointer to the middle of the first match: a box at left 100, top 40, 50 wide and 20
// high gives 125 50. Nothing is scrolled into view; a missing element or a middle outside the
// viewport gives false, and the pointer stays where it was.
bool WindowTest::pointer_to(const std::string& selector) {
    const std::string middle =
        page("const e = document.querySelector(" + json::compact(json::Value(selector)) + R"();
        if (!e) return 'none';
        const r = e.getBoundingClientRect();
        const x = Math.round(r.left + r.width / 2), y = Math.round(r.top + r.height / 2);
        if (x < 0 || y < 0 || x >= innerWidth || y >= innerHeight) return 'none';
        return x + ' ' + y;)");
    int x = 0, y = 0;
    // The answer is a JSON string, so the pattern starts with its quote. "none" yields no number
    // and ends here.
    if (std::sscanf(middle.c_str(), "\"%d %d\"", &x, &y) != 2) return false;
    GtkWidget* view = GTK_WIDGET(program->web_view());
    int left = 0, top = 0;
    // The page counts from the corner of the web view, xdotool from that of the window, so the
    // view's place within the window is added.
    if (!gtk_widget_translate_coordinates(view, gtk_widget_get_toplevel(view), x, y, &left, &top))
        return false;
    xdotool({"mousemove", "--window", xid(program->window()), std::to_string(left),
             std::to_string(top)});
    return true;
}

bool WindowTest::click_in_page(const std::string& selector) {
    if (!pointer_to(selector)) return false;
    xdotool({"click", "1"});
    spin_for(100ms);
    return true;
}

// The sign gives the direction: 30 turns the wheel 30 notches down, -3 three up, and 0 only moves
// the pointer. The pauses let the page take each notch as its own event.
bool WindowTest::wheel_in_page(const std::string& selector, int notches) {
    if (!pointer_to(selector)) return false;
    // X's buttons 4 and 5 are the wheel's notches up and down.
    for (int i = 0; i < std::abs(notches); ++i) {
        xdotool({"click", notches < 0 ? "4" : "5"});
        spin_for(50ms);
    }
    spin_for(300ms);
    return true;
}

// Tells whether the page is really being drawn on the screen, which a script alone cannot show. A
// magenta square is put over everything at x, y, and its colour must appear on the screen and then
// go once the square is removed; a frozen picture fails one of the two. The square is 20 px wide,
// so the pixel read at +10, +10 is its middle.
bool WindowTest::page_shows_square_at(int x, int y) {
    constexpr const char* magenta = "255,0,255";
    page("document.querySelector('#painted-square')?.remove();"
         "const square = document.createElement('div'); square.id = 'painted-square';"
         "square.style.cssText = 'position: fixed; z-index: 99999; width: 20px; height: 20px;"
         " background: rgb(255, 0, 255); left: " +
         std::to_string(x) + "px; top: " + std::to_string(y) +
         "px'; document.body.append(square); return 0");
    const bool shown = spin_until([&] { return colour_on_screen(x + 10, y + 10) == magenta; });
    EXPECT_TRUE(shown) << "the square at " << x << ", " << y << " shows "
                       << colour_on_screen(x + 10, y + 10);
    page("document.querySelector('#painted-square').remove(); return 0");
    return shown && spin_until([&] { return colour_on_screen(x + 10, y + 10) != magenta; });
}

std::string WindowTest::colour_on_screen(int x, int y) {
    GtkWidget* view = GTK_WIDGET(program->web_view());
    GtkWidget* window = gtk_widget_get_toplevel(view);
    int left = 0, top = 0;
    gtk_widget_translate_coordinates(view, window, x, y, &left, &top);
    // One pixel is read back from the window, with x and y counted in the page as for the square.
    // Only its first three bytes, red, green and blue, make up the answer.
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(gtk_widget_get_window(window), left, top, 1, 1);
    if (shot == nullptr) return "none";
    const guchar* p = gdk_pixbuf_get_pixels(shot);
    std::string rgb =
        std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
    g_object_unref(shot);
    return rgb;
}

void WindowTest::screenshot(const std::string& name) {
    // Time for the page and the window to draw what just changed (waiting
    // for the page's animation frames can take a second under Xvfb).
    spin_for(250ms);
    const char* folder = std::getenv("ULVARN_ARTEFACTS");
    const fs::path where = folder != nullptr ? fs::path(folder) : fs::path("build/artefacts/window");
    fs::create_directories(where);
    // The root window is captured, so dialogs standing over or beside the main window are in the
    // picture too.
    const Ran shot = run_tool({"import", "-window", "root", (where / (name + ".png")).string()});
    EXPECT_EQ(shot.status, 0) << "no screenshot: " << shot.err;
}

std::string WindowTest::xid(GtkWindow* window) {
    // Needs the X11 backend and a window that is already realized, as the number is that of its X
    // window.
    return std::to_string(gdk_x11_window_get_xid(gtk_widget_get_window(GTK_WIDGET(window))));
}

std::string WindowTest::geometry(GtkWindow* window) {
    const std::string out = xdotool({"getwindowgeometry", xid(window)});
    std::smatch found;
    // When the pattern is not found the whole output is returned, so a failed comparison shows
    // what the tool said.
    if (!std::regex_search(out, found, std::regex(R"(Geometry: (\d+x\d+))"))) return out;
    return found[1];
}

void WindowTest::plant_recovery_files() {
    // The same folder that SetUp names in SORVELT_RECOVERY_DIR, so the program takes these files
    // for its own.
    const fs::path folder = scratch->path() / "recovery";
    fs::create_directories(folder);
    std::ofstream(folder / "unsaved.sorvelt") << "copy";
    std::ofstream(folder / "unsaved.json") << "{}";
}

std::string WindowTest::recovery_files() const {
    const fs::path folder = scratch->path() / "recovery";
    const bool copy = fs::exists(folder / "unsaved.sorvelt");
    const bool record = fs::exists(folder / "unsaved.json");
    // Read from the left: both files, then the copy alone, then the record alone, so a
    // half-finished removal shows which file was left.
    return copy && record ? "both" : copy ? "copy" : record ? "record" : "none";
}

std::string WindowTest::text_property(gpointer object, const char* name) {
    char* text = nullptr;
    // g_object_get hands over a newly allocated string for a text property, so it is freed here.
    // The property must be a string, as its value is written through a char pointer.
    g_object_get(object, name, &text, nullptr);
    std::string out = text != nullptr ? text : "(none)";
    g_free(text);
    return out;
}

bool WindowTest::rename_project(const std::string& name) {
    // If the field is missing the script throws, the answer starts with "error" and this returns
    // false, so nothing is typed without the focus in place.
    if (page("const name = document.querySelector('[data-testid=project-name]');"
             "name.focus(); return document.activeElement === name") != "true")
        return false;
    type(program->window(), name);
    // The typing counts as done only once the page's message has reached the shell and raised its
    // flag.
    return spin_until([&] { return program->state().unsaved.load(); });
}

// Looks among this process's own windows only. With several visible dialogs the last in GTK's list
// is returned, with none a null pointer; the list is freed but the windows stay GTK's.
GtkWindow* WindowTest::dialog() {
    GtkWindow* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* at = windows; at != nullptr; at = at->next) {
        if (GTK_IS_DIALOG(at->data) && gtk_widget_get_visible(GTK_WIDGET(at->data)))
            found = GTK_WINDOW(at->data);
    }
    g_list_free(windows);
    return found;
}

bool WindowTest::page_shows(const std::string& selector) {
    return spin_until([&] {
        return page("return !!document.querySelector(" + json::compact(json::Value(selector)) + ")") == "true";
    });
}

// Saves a project through the shell's own command and then opens it through the file dialog, as a
// user would. The path is returned only when the method form has appeared, otherwise an empty
// string.
std::string WindowTest::open_trial_project() {
    const std::string path = (scratch->path() / "Trial A.sorvelt").string();
    const std::string payload =
        R"({"name":"Trial A","scenarios":)" +
        json::compact(json::list_value(
            std::vector<project::Scenario>{shell::testing::pooled_scenario("primary", true)})) +
        "}";
    // The command takes its arguments as text that itself holds JSON. They are built as an object
    // here and quoted once more below, which escapes the inner quotes.
    const std::string args =
        R"({"payload":)" + payload + R"(,"path":)" + json::compact(json::Value(path)) + "}";
    const std::string saved = in_shell_world(
        "return await shell.postMessage({command: "
        "'save_project_to', args: " +
        json::compact(json::Value(args)) + "})");
    EXPECT_NE(saved.rfind("error", 0), 0u) << saved;
    return open_project_file("Trial A.sorvelt") ? path : std::string();
}

bool WindowTest::open_project_file(const std::string& name) {
    if (!type_in_open_dialog(name)) return false;
    // The dialog is looked up again here, since typing the name leaves it open and Return confirms
    // it.
    press(dialog(), "Return");
    return page_shows("[data-testid=method-form]");
}

bool WindowTest::type_in_open_dialog(const std::string& name) {
    // The menu's item, which the page carries out, is lost while the page
    // has not yet taken its menu channel.
    if (!press_until(program->window(), "ctrl+o", [] { return dialog() != nullptr; })) {
        ADD_FAILURE() << "no open dialog";
        return false;
    }
    const std::string folder = scratch->path().string();
    // The folder is set before the location field opens, so that a bare file name typed there is
    // looked up in the scratch folder.
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog()), folder.c_str());
    open_location(dialog());
    type(dialog(), name);
    return true;
}

long WindowTest::resident_mebibytes() {
    // Counts this process, which holds the shell and the window; WebKit runs the page in a process
    // of its own, which is not included.
    return static_cast<long>(shell::testing::megabytes(shell::testing::resident_memory(::getpid()).now));
}

namespace {

// The menu items under widget, depth first.
void collect_items(GtkWidget* widget, std::vector<GtkMenuItem*>& out) {
    if (GTK_IS_MENU_ITEM(widget)) {
        out.push_back(GTK_MENU_ITEM(widget));
        // A submenu is attached to its item and is not among its container children, so it is
        // fetched by its own call. An item is listed before those of its submenu.
        if (GtkWidget* menu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(widget)))
            collect_items(menu, out);
        return;
    }
    if (!GTK_IS_CONTAINER(widget)) return;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* at = children; at != nullptr; at = at->next)
        collect_items(GTK_WIDGET(at->data), out);
    g_list_free(children);
}

}  // namespace

// The label must match exactly, and the first match in depth-first order wins, so an earlier menu
// hides a later item of the same name. The item still belongs to its menu and must not be freed.
GtkMenuItem* WindowTest::menu_item(GtkWindow* window, std::string_view label) {
    std::vector<GtkMenuItem*> items;
    collect_items(GTK_WIDGET(window), items);
    for (GtkMenuItem* item : items) {
        const char* text = gtk_menu_item_get_label(item);
        if (text != nullptr && text == label) return item;
    }
    return nullptr;
}

}  // namespace sorvelt::window::testing
