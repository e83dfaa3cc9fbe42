/*
 * Builds the desktop window and runs it to an exit status. run_desktop builds the context,
 * initialises GTK and creates a DesktopProgram, whose Parts holds the widgets, the shell state and
 * the objects that link them. The page reaches the command handler through the script bridge,
 * while menu choices and close requests go to the window events. Both ways of ending, an exit
 * asked for and the window's destruction, meet in Parts::end, which keeps the first status and
 * quits the loop.
 */
#include "apps/desktop/window/desktop_program.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/commands/terminal_text.hpp"
#include "apps/desktop/project/recovery.hpp"
#include "apps/desktop/shell/blocking_pool.hpp"
#include "apps/desktop/shell/command_handler.hpp"
#include "apps/desktop/shell/file_policy.hpp"
#include "apps/desktop/window/front_end_scheme.hpp"
#include "apps/desktop/window/glib_main_thread.hpp"
#include "apps/desktop/window/gtk_dialogs.hpp"
#include "apps/desktop/window/native_menu.hpp"
#include "apps/desktop/window/page_policy.hpp"
#include "apps/desktop/window/script_bridge.hpp"
#include "apps/desktop/window/web_renderer.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::window {
namespace {

std::string text(std::string_view view) {
    return std::string(view);
}

// The web view's storage (the page's preferences) and cache in the
// program's own folders; kept in memory only when they cannot be found.
WebKitWebContext* new_web_context() {
    const auto data = shell::application_data();
    const auto cache = shell::application_cache();
    // Both folders must be found for storage on disk; one alone is not used. The path temporaries
    // behind c_str() live until the whole expression ends, after WebKit has read them.
    WebKitWebsiteDataManager* manager =
        data && cache
            ? webkit_website_data_manager_new("base-data-directory", (*data / "web").c_str(),
                                              "base-cache-directory", (*cache / "web").c_str(),
                                              nullptr)
            : webkit_website_data_manager_new_ephemeral();
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
    // The context keeps its own reference to the manager, so this one is given up.
    g_object_unref(manager);
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    return context;
}

WebKitWebView* new_web_view(const shell::ApplicationContext& context, std::optional<i18n::Lang> language) {
    WebKitWebContext* web_context = new_web_context();
    // Registered before the view exists, so the scheme is known when the first address loads.
    // Without a language the empty tag leaves the page as embedded.
    register_front_end_scheme(web_context, context, language ? i18n::tag_of(*language) : std::string_view());
    WebKitUserContentManager* contents = webkit_user_content_manager_new();
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context,
                                              "user-content-manager", contents, nullptr));
    // The view holds both from here on.
    g_object_unref(contents);
    g_object_unref(web_context);
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    confine_to_front_end(view);
    return view;
}

// The window's appearance: dark or light as the page asks, or the
// desktop's own preference as it was when the program started.
class WindowTheme {
public:
    WindowTheme() {
        // Read before set() overwrites the same GTK property, or the desktop's choice would be
        // lost.
        g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme",
                     &system_dark_, nullptr);
    }
    void set(const std::optional<std::string>& theme) const {
        // Any text other than "dark" gives the light theme; no value restores the preference read
        // in the constructor.
        const gboolean dark = theme ? *theme == "dark" : system_dark_;
        g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", dark,
                     nullptr);
    }

private:
    gboolean system_dark_ = FALSE;
};

}  // namespace

// What the program owns, kept at a fixed address because signal handlers, callbacks and posted
// tasks hold raw pointers to it. Members are built in declaration order, so state, dialogs and
// pool exist before the menu and services that use them. The menu's callback names events, which
// is built after the menu, so it must not fire during construction.
struct DesktopProgram::Parts {
    Parts(const shell::ApplicationContext& c, std::function<const Ulvarn&()> catalogue,
          DesktopControl& control, std::optional<i18n::Lang> language)
        : context(c),
          window(gtk_window_new(GTK_WINDOW_TOPLEVEL)),
          box(gtk_box_new(GTK_ORIENTATION_VERTICAL, 0)),
          view(new_web_view(c, language)),
          menu(std::make_unique<NativeMenu>(MenuSetup{
              GTK_WINDOW(window), GTK_BOX(box), view,
              shell::MenuIdentity{text(c.product_name), text(c.version),
                                  c.author ? std::optional(text(*c.author)) : std::nullopt,
                                  c.copyright ? std::optional(text(*c.copyright)) : std::nullopt},
              state.language, state.menu,
              [this](std::string_view id) { events.menu_chosen(id); }})),
          services{std::move(catalogue), &pool, menu.get(), &dialogs, &files},
          handler(state, services),
          events({state, services}, control),
          loop(g_main_loop_new(nullptr, FALSE)) {
        if (language) state.language.set(*language);
    }

    ~Parts() {
        // Once connected, the "destroy" handler runs inside this call, so window_gone() finds
        // every member alive. It still uses loop, which is why the unref comes last. After run()
        // window is already null and this is skipped.
        if (window != nullptr) gtk_widget_destroy(window);
        // Computations still running stop at their next poll; the pool then
        // ends with the last of them.
        state.jobs.cancel_all();
        g_main_loop_unref(loop);
    }

    // Lays the window out and connects its events; the page starts loading.
    std::expected<void, std::string> assemble() {
        const shell::WindowSettings& settings = context.window;
        GtkWindow* shown = GTK_WINDOW(window);
        gtk_window_set_title(shown, text(settings.title).c_str());
        gtk_window_set_default_size(shown, settings.width, settings.height);
        // The window's inner size cannot go below its content's.
        gtk_widget_set_size_request(box, settings.minimum_width, settings.minimum_height);
        // Takes all the spare height; packed from the end, the view stays below whatever is packed
        // from the start.
        gtk_box_pack_end(GTK_BOX(box), GTK_WIDGET(view), TRUE, TRUE, 0);
        gtk_container_add(GTK_CONTAINER(window), box);
        // A failure leaves before the signals are connected; the DesktopProgram constructor turns
        // it into an exception.
        if (auto installed = menu->install(); !installed) return installed;
        dialogs.set_parent(shown);

        // The result is read by GTK: FALSE lets the default handler destroy the window, TRUE keeps
        // it open. A close_requested() that answers false therefore holds the window.
        g_signal_connect(window, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer data) {
                             return static_cast<Parts*>(data)->events.close_requested() ? FALSE
                                                                                        : TRUE;
                         }),
                         this);
        g_signal_connect(window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                             static_cast<Parts*>(data)->window_gone();
                         }),
                         this);
        bridge = std::make_unique<ScriptBridge>(
            view, BridgeSetup{main, handler, state.language,
                              [this](const std::optional<std::string>& wanted) {
                                  theme.set(wanted);
                              }});
        // Comes last, so that the bridge is in place before any script of the page runs.
        webkit_web_view_load_uri(view, text(front_end_page).c_str());
        return {};
    }

    // The window is being destroyed, its children still alive: nothing
    // reaches the page or the menu any more, and the program ends.
    void window_gone() {
        // The bridge was built on the view, so it goes while the view still exists.
        bridge.reset();
        // Cleared before the menu is freed, so that services is not left with a dangling pointer.
        services.menu = nullptr;
        menu.reset();
        dialogs.set_parent(nullptr);
        // Null marks the window as gone for show(), run(), the posted destroy and the destructor,
        // so none of them touches it again.
        window = nullptr;
        view = nullptr;
        end(0);
    }

    void end(int status_given) {
        // The first status wins: after exit(3), run() destroys the window and window_gone() calls
        // end(0), yet the status stays 3.
        if (!status) status = status_given;
        g_main_loop_quit(loop);
    }

    const shell::ApplicationContext& context;
    GlibMainThread main;
    shell::ShellState state;
    shell::UserFiles files;
    GtkDialogs dialogs{main, state.language};
    // Destroyed before the values its work reaches.
    shell::BlockingPool pool{shell::BlockingPool::default_threads()};
    GtkWidget* window;
    GtkWidget* box;
    WebKitWebView* view;
    std::unique_ptr<NativeMenu> menu;
    shell::Services services;
    shell::CommandHandler handler;
    shell::WindowEvents events;
    WindowTheme theme;
    std::unique_ptr<ScriptBridge> bridge;
    GMainLoop* loop;
    // Empty until the program ends; end() sets it once.
    std::optional<int> status;
};

DesktopProgram::DesktopProgram(const shell::ApplicationContext& context,
                               std::function<const Ulvarn&()> catalogue, std::optional<i18n::Lang> language)
    : parts_(std::make_unique<Parts>(context, std::move(catalogue), *this, language)) {
    // parts_ is already built here, so throwing still destroys it, and the window with it.
    if (auto assembled = parts_->assemble(); !assembled)
        throw std::runtime_error(assembled.error());
    shell::recovery::clear_after_killed_writes(parts_->files.recovery_dir());
}

DesktopProgram::~DesktopProgram() = default;

void DesktopProgram::show() {
    if (parts_->window != nullptr) gtk_widget_show_all(parts_->window);
}

int DesktopProgram::run() {
    show();
    // A quit asked for before the loop runs would be lost, since g_main_loop_run() marks the loop
    // as running again; a status already set means the end has come and the loop is skipped.
    if (!parts_->status) g_main_loop_run(parts_->loop);
    // After exit() the window is still up, because end() only records the status and quits the
    // loop.
    if (parts_->window != nullptr) gtk_widget_destroy(parts_->window);
    return parts_->status.value_or(0);
}

void DesktopProgram::exit(int status) {
    // Posted, so the status is set when the event loop reaches the task, not by the time this call
    // returns.
    parts_->main.post([parts = parts_.get(), status] { parts->end(status); });
}

void DesktopProgram::destroy_window() {
    // The window may go between the call and the task, so the null test is made inside the task.
    parts_->main.post([parts = parts_.get()] {
        if (parts->window != nullptr) gtk_widget_destroy(parts->window);
    });
}

GtkWindow* DesktopProgram::window() const {
    return parts_->window != nullptr ? GTK_WINDOW(parts_->window) : nullptr;
}

WebKitWebView* DesktopProgram::web_view() const {
    return parts_->view;
}

shell::ShellState& DesktopProgram::state() {
    return parts_->state;
}

std::optional<int> DesktopProgram::ended() const {
    return parts_->status;
}

namespace {

std::string no_display() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // An empty variable counts as unset. With DISPLAY empty and WAYLAND_DISPLAY "wayland-0" this
    // test fails and the message below names "wayland-0"; when both are set it names DISPLAY.
    if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) {
        return i18n::localize("shell.startup.no-display",
                              "GTK cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    return i18n::render("shell.startup.display-unopened", "GTK cannot open the display {display}",
                        {{"display", i18n::Arg::from(display != nullptr && *display != '\0' ? display : wayland)}});
}

}  // namespace

int run_desktop(std::ostream& err, std::optional<i18n::Lang> language) {
    // The start-up failures in the language asked for; the window's own
    // texts follow the interface language.
    const i18n::Lang words = language.value_or(i18n::Lang::En);
    // Takes the message as a function, so that it is put together under the guard and in the
    // chosen language.
    const auto failed_start = [&](const std::function<std::string()>& text) {
        const auto guard = i18n::scope(words);
        shell::write_line(err, "ulvarn", text());
        return shell::startup_failure_status;
    };
    const auto context = [words] {
        const auto guard = i18n::scope(words);
        return shell::build_context_on_own_thread(shell::compiled_context);
    }();
    if (!context) return failed_start([&] { return context.error(); });
    choose_web_renderer();
    // Set before GTK starts, since GDK takes the window class from the program name.
    g_set_prgname(text(context->identifier).c_str());
    g_set_application_name(text(context->product_name).c_str());
    // Unlike gtk_init(), this returns on failure instead of ending the process, so the failure can
    // be reported.
    if (!gtk_init_check(nullptr, nullptr)) return failed_start([] { return shell::running_failure(no_display()); });
    try {
        DesktopProgram program(*context, []() -> const Ulvarn& { return shell::catalogue(); }, language);
        return program.run();
    } catch (const std::exception& failed) {
        return failed_start([&] { return shell::running_failure(failed.what()); });
    }
}

}  // namespace sorvelt::window
