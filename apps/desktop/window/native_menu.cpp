/*
 * Turns the menu's entries into GTK widgets, ties each to its shortcut and activation, and swaps
 * the finished bar into the window. A build is done whole in a Built object: realise walks the
 * entries, realise_menu recurses into submenus, and realise_item makes a leaf and records it by
 * the address of its entry. Those records serve both directions: a user's activation goes from
 * widget to entry and into perform, and a changed entry goes through show to its widget. Only a
 * build that succeeded replaces the current one, so a failure on the way leaves the window's bar
 * and shortcuts untouched.
 */
#include "apps/desktop/window/native_menu.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <map>
#include <vector>

#include "apps/desktop/shell/menu_entries.hpp"
#include "apps/desktop/window/accelerators.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::window {
namespace {

using shell::MenuEntry;
using shell::StandardAction;
using Kind = shell::MenuItem::Kind;

// A false here makes realise_item return null, which realise_menu skips without counting it as an
// entry.
bool on_linux(StandardAction action) {
    return action != StandardAction::services && action != StandardAction::hide &&
           action != StandardAction::hide_others;
}

// The editing commands the page carries out, with their shortcuts. The web
// view answers the keys of the clipboard and of the selection itself, so
// those are only shown beside their items; it has no key for undo and redo,
// which the window binds to the items.
struct Editing {
    // Both pointers are to string constants, so an Editing can be copied and returned freely.
    const char* command;
    const char* shortcut;
    bool web_view_answers;
};

// Answers none for an action that is not an editing one. bind_shortcut and perform both ask here,
// so the shortcut shown and the command run come from the same row.
std::optional<Editing> editing(StandardAction action) {
    switch (action) {
        case StandardAction::undo:
            return Editing{WEBKIT_EDITING_COMMAND_UNDO, "<Primary>z", false};
        case StandardAction::redo:
            return Editing{WEBKIT_EDITING_COMMAND_REDO, "<Primary><Shift>z", false};
        case StandardAction::cut:
            return Editing{WEBKIT_EDITING_COMMAND_CUT, "<Primary>x", true};
        case StandardAction::copy:
            return Editing{WEBKIT_EDITING_COMMAND_COPY, "<Primary>c", true};
        case StandardAction::paste:
            return Editing{WEBKIT_EDITING_COMMAND_PASTE, "<Primary>v", true};
        case StandardAction::select_all:
            return Editing{WEBKIT_EDITING_COMMAND_SELECT_ALL, "<Primary>a", true};
        default:
            return std::nullopt;
    }
}

// The standard shortcuts the window binds itself.
const char* window_shortcut(StandardAction action) {
    // Null means the item gets no shortcut, as for minimise and zoom. The editing actions never
    // get this far, since bind_shortcut asks editing first.
    switch (action) {
        case StandardAction::close_window:
            return "<Primary>w";
        case StandardAction::full_screen:
            return "F11";
        default:
            return nullptr;
    }
}

// Shows the dialog and returns at once, with no nested event loop; from then on the dialog looks
// after its own end through its response signal.
void show_about(GtkWindow* window, const shell::AboutPanel& about) {
    GtkWidget* dialog = gtk_about_dialog_new();
    GtkAboutDialog* panel = GTK_ABOUT_DIALOG(dialog);
    gtk_about_dialog_set_program_name(panel, about.name.c_str());
    gtk_about_dialog_set_version(panel, about.version.c_str());
    gtk_about_dialog_set_comments(panel, about.credits.c_str());
    if (about.copyright) gtk_about_dialog_set_copyright(panel, about.copyright->c_str());
    if (!about.authors.empty()) {
        std::vector<const char*> authors;
        for (const std::string& author : about.authors)
            authors.push_back(author.c_str());
        // GTK reads the authors up to a null pointer, so the list must end in one. It copies the
        // strings, so the vector may go at the end of the block.
        authors.push_back(nullptr);
        gtk_about_dialog_set_authors(panel, authors.data());
    }
    gtk_about_dialog_set_logo_icon_name(panel, nullptr);
    gtk_window_set_transient_for(GTK_WINDOW(dialog), window);
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    // The response comes when the dialog is closed. The signal passes the dialog as the first
    // argument, so gtk_widget_destroy can serve as the handler itself.
    g_signal_connect(dialog, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
    gtk_widget_show(dialog);
}

// The state is read from GDK at each call, so a change made by the window manager is seen too. A
// window not yet realised has no GdkWindow and counts as having no state.
bool has_state(GtkWindow* window, GdkWindowState state) {
    GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window));
    return surface != nullptr && (gdk_window_get_state(surface) & state) != 0;
}

}  // namespace

// One realised menu bar: its entries, the widget of each entry shown, and
// what each item's activation does.
struct NativeMenu::Built {
    // What GTK hands back on activation. Both pointers lead into the Built that made the item, so
    // neither may be used after it has gone.
    struct Activation {
        const NativeMenu::Built* built;
        const MenuEntry* entry;
    };

    // The callback given to entries captures this, and the activations point here as well, so a
    // Built must stay at one address; NativeMenu keeps it behind a unique_ptr.
    Built(const MenuSetup& s, std::vector<MenuEntry> bar)
        : setup(s),
          entries(std::move(bar), [this](const MenuEntry& entry) { return show(entry); }),
          accelerators(gtk_accel_group_new()) {}
    ~Built() {
        // Destroying the bar takes it out of the window's box with its items; the reference taken
        // in realise is then given back. The widget is null if realise never ran.
        if (widget != nullptr) {
            gtk_widget_destroy(widget);
            g_object_unref(widget);
        }
        // A build that failed was never added to the window, so there is no group to remove from
        // it.
        if (installed) gtk_window_remove_accel_group(setup.window, accelerators);
        g_object_unref(accelerators);
    }

    std::expected<void, std::string> realise() {
        // A new widget's reference is floating. Sinking it makes this object an owner, so the
        // pointer stays valid until the destructor whatever the box does with the bar.
        widget = GTK_WIDGET(g_object_ref_sink(gtk_menu_bar_new()));
        for (const MenuEntry& menu : entries.bar()) {
            auto item = realise_menu(menu);
            if (!item) return std::unexpected(item.error());
            if (*item != nullptr) gtk_menu_shell_append(GTK_MENU_SHELL(widget), *item);
        }
        return {};
    }

    // A menu item with its menu; null for a menu left with no entries.
    std::expected<GtkWidget*, std::string> realise_menu(const MenuEntry& menu) {
        GtkWidget* shell = gtk_menu_new();
        gtk_menu_set_accel_group(GTK_MENU(shell), accelerators);
        std::vector<GtkWidget*> shown;
        // Looks at the entries kept so far, not at the menu's own list, so an entry left out
        // between two separators does not hide that they would meet.
        const auto ends_in_separator = [&] {
            return !shown.empty() && GTK_IS_SEPARATOR_MENU_ITEM(shown.back());
        };
        for (const MenuEntry& entry : menu.entries) {
            const bool separator =
                entry.kind == Kind::predefined && entry.action == StandardAction::separator;
            // For example, about, separator, services, separator, minimise, separator: services
            // gives null, so the second separator finds the first still last and is skipped. The
            // third is kept for now and dropped after the loop, leaving about, separator,
            // minimise.
            if (separator && (shown.empty() || ends_in_separator())) continue;
            auto item = entry.kind == Kind::submenu ? realise_menu(entry) : realise_item(entry);
            if (!item) {
                // The items made so far have no parent until the whole menu has succeeded, so
                // destroying the shell would not reach them.
                for (GtkWidget* made : shown)
                    gtk_widget_destroy(made);
                gtk_widget_destroy(shell);
                return std::unexpected(item.error());
            }
            if (*item != nullptr) shown.push_back(*item);
        }
        if (ends_in_separator()) {
            gtk_widget_destroy(shown.back());
            shown.pop_back();
        }
        // The null travels up: a submenu left empty is skipped by its parent, which may become
        // empty in turn, up to the bar itself.
        if (shown.empty()) {
            gtk_widget_destroy(shell);
            return nullptr;
        }
        for (GtkWidget* item : shown)
            gtk_menu_shell_append(GTK_MENU_SHELL(shell), item);
        GtkWidget* item = gtk_menu_item_new_with_label(menu.label.c_str());
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), shell);
        // The key is the entry's address, not its id, so show must be given the very entry held in
        // entries, not a copy.
        widgets[&menu] = item;
        return item;
    }

    // The widget of an item; null for one left out on Linux.
    std::expected<GtkWidget*, std::string> realise_item(const MenuEntry& entry) {
        if (entry.kind == Kind::predefined) {
            if (entry.action == StandardAction::separator) return gtk_separator_menu_item_new();
            if (!on_linux(entry.action)) return nullptr;
        }
        std::string label = entry.label;
        if (label.empty()) {
            // The window's own label, in English as the menu leaves it.
            const auto guard = i18n::scope(i18n::Lang::En);
            label = shell::standard_label(entry.action, setup.identity.name);
        }
        GtkWidget* item = entry.kind == Kind::check
                              ? gtk_check_menu_item_new_with_label(label.c_str())
                              : gtk_menu_item_new_with_label(label.c_str());
        // The round mark is appearance only: GTK links no such items into a group. The mark is set
        // before the activate handler is connected, so the starting state is not reported as a
        // choice.
        if (entry.kind == Kind::check) {
            gtk_check_menu_item_set_draw_as_radio(GTK_CHECK_MENU_ITEM(item), TRUE);
            gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), entry.checked);
        }
        gtk_widget_set_sensitive(item, entry.enabled);
        // Done before the item is recorded anywhere, so destroying it on failure leaves no
        // dangling pointer in the maps.
        if (auto bound = bind_shortcut(item, entry); !bound) {
            gtk_widget_destroy(item);
            return std::unexpected(bound.error());
        }
        // Each Activation has its own allocation because GTK keeps its address, which growth of
        // the vector must not change.
        activations.push_back(std::make_unique<Activation>(Activation{this, &entry}));
        handlers[&entry] = g_signal_connect(item, "activate", G_CALLBACK(activated),
                                            activations.back().get());
        widgets[&entry] = item;
        return item;
    }

    // Having no shortcut is a success. An error comes only from one that is given but cannot be
    // read, and it makes the whole build fail.
    std::expected<void, std::string> bind_shortcut(GtkWidget* item, const MenuEntry& entry) {
        std::optional<std::string> shortcut;
        bool shown_only = false;
        if (entry.kind == Kind::predefined) {
            if (const auto edit = editing(entry.action)) {
                shortcut = edit->shortcut;
                shown_only = edit->web_view_answers;
            } else if (const char* own = window_shortcut(entry.action)) {
                shortcut = own;
            }
        } else if (!entry.accelerator.empty()) {
            shortcut = gtk_accelerator(entry.accelerator);
            if (!shortcut) {
                return std::unexpected("the accelerator `" + entry.accelerator + "` of `" +
                                       entry.id + "` cannot be read");
            }
        }
        if (!shortcut) return {};
        guint key = 0;
        GdkModifierType modifiers{};
        gtk_accelerator_parse(shortcut->c_str(), &key, &modifiers);
        // The parser reports failure by setting the key to zero.
        if (key == 0) return std::unexpected("GTK does not know the accelerator " + *shortcut);
        if (shown_only) {
            // This only draws the shortcut on the item's label. Nothing enters the accelerator
            // group, so the key press still goes to the web view and is not carried out twice.
            gtk_accel_label_set_accel(GTK_ACCEL_LABEL(gtk_bin_get_child(GTK_BIN(item))), key,
                                      modifiers);
        } else {
            // The key emits the same activate signal as a click, so both end in perform. It works
            // only once install has given the group to the window.
            gtk_widget_add_accelerator(item, "activate", accelerators, key, modifiers,
                                       GTK_ACCEL_VISIBLE);
        }
        return {};
    }

    static void activated(GtkMenuItem*, gpointer data) {
        const auto& activation = *static_cast<const Activation*>(data);
        activation.built->perform(*activation.entry);
    }

    // An item with an id is only reported to the front end; the predefined ones are carried out
    // here and never reach chosen.
    void perform(const MenuEntry& entry) const {
        if (entry.kind != Kind::predefined) return setup.chosen(entry.id);
        GtkWindow* window = setup.window;
        if (const auto edit = editing(entry.action))
            return webkit_web_view_execute_editing_command(setup.view, edit->command);
        switch (entry.action) {
            case StandardAction::about:
                if (entry.about) show_about(window, *entry.about);
                break;
            case StandardAction::close_window:
                gtk_window_close(window);
                break;
            case StandardAction::full_screen:
                if (has_state(window, GDK_WINDOW_STATE_FULLSCREEN)) {
                    gtk_window_unfullscreen(window);
                } else {
                    gtk_window_fullscreen(window);
                }
                break;
            case StandardAction::minimize:
                gtk_window_iconify(window);
                break;
            case StandardAction::zoom:
                if (gtk_window_is_maximized(window)) {
                    gtk_window_unmaximize(window);
                } else {
                    gtk_window_maximize(window);
                }
                break;
            default:
                break;
        }
    }

    // Shows a changed entry on its widget. A check item's mark is set with
    // its activation held back, since GTK activates an item whose mark it
    // changes and the front end must hear only of the user's choices.
    bool show(const MenuEntry& entry) {
        // Entries without a widget are the separators, those left out on Linux and menus left
        // empty; false tells the caller that nothing was shown.
        const auto found = widgets.find(&entry);
        if (found == widgets.end()) return false;
        GtkWidget* item = found->second;
        gtk_widget_set_sensitive(item, entry.enabled);
        if (entry.kind == Kind::check) {
            // Every check entry in widgets also has a handler, since realise_item records both, so
            // this lookup cannot fail.
            const gulong handler = handlers.at(&entry);
            g_signal_handler_block(item, handler);
            gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), entry.checked);
            g_signal_handler_unblock(item, handler);
        }
        // A predefined item keeps the label it was built with: its entry's own label may be empty,
        // and copying that would blank the item.
        if (entry.kind == Kind::plain || entry.kind == Kind::check)
            gtk_menu_item_set_label(GTK_MENU_ITEM(item), entry.label.c_str());
        return true;
    }

    // Refers to the NativeMenu's setup_, which is declared before built_ and so destroyed after
    // it; the destructor still needs the window from here.
    const MenuSetup& setup;
    shell::MenuEntries entries;
    GtkAccelGroup* accelerators;
    GtkWidget* widget = nullptr;
    // Whether the window holds the accelerators.
    bool installed = false;
    std::map<const MenuEntry*, GtkWidget*> widgets;
    std::map<const MenuEntry*, gulong> handlers;
    std::vector<std::unique_ptr<Activation>> activations;
};

NativeMenu::NativeMenu(MenuSetup setup) : setup_(std::move(setup)) {}

// Defined here, where Built is complete, as the unique_ptr needs to delete it.
NativeMenu::~NativeMenu() = default;

std::expected<void, std::string> NativeMenu::install() {
    auto built = std::make_unique<Built>(
        setup_, shell::build_application_menu(setup_.identity, setup_.language.get(),
                                              setup_.store.state()));
    if (auto realised = built->realise(); !realised) return realised;
    // The assignment destroys the previous build, which takes its bar and accelerators off the
    // window before the new ones go on, so the two are never active together.
    built_ = std::move(built);
    gtk_window_add_accel_group(setup_.window, built_->accelerators);
    built_->installed = true;
    gtk_box_pack_start(setup_.box, built_->widget, FALSE, FALSE, 0);
    // Packing puts the bar after the children already in the box, so it is then moved to the
    // front.
    gtk_box_reorder_child(setup_.box, built_->widget, 0);
    gtk_widget_show_all(built_->widget);
    return {};
}

// Empty until the first install succeeds. A later successful install replaces the entries these
// come from, so ask again after a rebuild.
std::vector<shell::MenuItem*> NativeMenu::items() {
    return built_ ? built_->entries.items() : std::vector<shell::MenuItem*>{};
}

void NativeMenu::rebuild() {
    // A menu that cannot be built leaves the current one in place.
    (void)install();
}

}  // namespace sorvelt::window
