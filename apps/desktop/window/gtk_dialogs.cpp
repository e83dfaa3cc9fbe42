/*
 * Shows file choosers and questions on the main thread and hands each outcome to its callback. A
 * request posts a task that builds the dialog; track() then records it in shown_ with its callback
 * and connects "response". A response, or a dismissal when the parent or the owner goes, leads to
 * finish(), which removes the record, destroys the dialog and calls the callback. A dismissal
 * reads as a refusal: no location for a file, false for a question.
 */
#include "apps/desktop/window/gtk_dialogs.hpp"

#include <gtk/gtk.h>

#include <algorithm>
#include <string>

#include "core/i18n/render.hpp"

namespace sorvelt::window {

// One dialog up (a GtkFileChooserNative or a GtkMessageDialog, referenced
// until it is finished) and what answers it.
struct GtkDialogs::Shown {
    GObject* dialog;
    // The alternative follows the dialog's kind: FileAnswer for a chooser, QuestionAnswer for a
    // message dialog.
    std::variant<shell::FileAnswer, shell::QuestionAnswer> answer;
    GtkDialogs* owner;
};

namespace {

using shell::ChosenLocation;
using shell::FileFilter;

// Extensions are given without the dot: "json" becomes the pattern "*.json".
void add_filters(GtkFileChooser* chooser, const std::vector<FileFilter>& filters) {
    for (const FileFilter& wanted : filters) {
        GtkFileFilter* filter = gtk_file_filter_new();
        gtk_file_filter_set_name(filter, wanted.name.c_str());
        for (const std::string& extension : wanted.extensions)
            gtk_file_filter_add_pattern(filter, ("*." + extension).c_str());
        // The chooser takes the filter over.
        gtk_file_chooser_add_filter(chooser, filter);
    }
}

// A path when the chosen file has one on this computer, else its address.
ChosenLocation location_of(GFile* file) {
    // Null when the file has no local path. GLib allocates the text, so it is copied into the
    // result before the free.
    if (char* path = g_file_get_path(file)) {
        ChosenLocation chosen = std::filesystem::path(path);
        g_free(path);
        return chosen;
    }
    char* uri = g_file_get_uri(file);
    ChosenLocation chosen = shell::LocationUri{uri};
    g_free(uri);
    return chosen;
}

// A button label as GTK reads it: underscores mark mnemonics, so a literal
// one is doubled.
std::string button_label(const std::string& text) {
    // For example "Save_as" becomes "Save__as", which GTK shows with a single underscore.
    std::string out;
    for (const char c : text) {
        out += c;
        if (c == '_') out += '_';
    }
    return out;
}

}  // namespace

GtkDialogs::GtkDialogs(shell::MainThread& main, const shell::InterfaceLanguage& language)
    : main_(main), language_(language) {}

GtkDialogs::~GtkDialogs() {
    // Each Shown points back to this object, so no dialog may outlive it; waiting callbacks are
    // answered as refused.
    dismiss_all();
}

void GtkDialogs::set_parent(GtkWindow* parent) {
    // Set before the dismissal, so that a dialog built later gets no parent rather than a
    // destroyed one.
    parent_ = parent;
    if (parent == nullptr) dismiss_all();
}

void GtkDialogs::track(GObject* dialog,
                       std::variant<shell::FileAnswer, shell::QuestionAnswer> answer) {
    // The caller's reference to dialog passes to the record. Each Shown is allocated on its own
    // because its address is the signal's data and must not move when the vector grows.
    shown_.push_back(std::make_unique<Shown>(Shown{dialog, std::move(answer), this}));
    g_signal_connect(dialog, "response", G_CALLBACK(responded), shown_.back().get());
}

void GtkDialogs::responded(GObject*, int response, void* shown) {
    auto* up = static_cast<Shown*>(shown);
    // Cancelling or closing the dialog arrives as a different response and counts as a refusal.
    up->owner->finish(up, response == GTK_RESPONSE_ACCEPT);
}

void GtkDialogs::finish(Shown* shown, bool accepted) {
    // shown must still be in the list. That holds for responses because the handler is
    // disconnected when its record leaves.
    const auto kept = std::find_if(shown_.begin(), shown_.end(),
                                   [shown](const auto& entry) { return entry.get() == shown; });
    // Taken out first, so that the callback at the end meets a list without this dialog and may
    // change it.
    std::unique_ptr<Shown> done = std::move(*kept);
    shown_.erase(kept);
    g_signal_handlers_disconnect_by_data(done->dialog, done.get());
    std::optional<ChosenLocation> chosen;
    if (GTK_IS_NATIVE_DIALOG(done->dialog)) {
        auto* chooser = GTK_NATIVE_DIALOG(done->dialog);
        if (accepted) {
            // A null file leaves chosen empty, so the callback sees the same as after a refusal.
            if (GFile* file = gtk_file_chooser_get_file(GTK_FILE_CHOOSER(chooser))) {
                chosen = location_of(file);
                g_object_unref(file);
            }
        }
        gtk_native_dialog_destroy(chooser);
    } else {
        gtk_widget_destroy(GTK_WIDGET(done->dialog));
    }
    g_object_unref(done->dialog);
    // The answer comes last: it may put up the next dialog.
    if (auto* file = std::get_if<shell::FileAnswer>(&done->answer)) {
        (*file)(std::move(chosen));
    } else {
        std::get<shell::QuestionAnswer>(done->answer)(accepted);
    }
}

void GtkDialogs::dismiss_all() {
    // finish() erases an entry and runs a callback, and either may invalidate an iterator, so the
    // loop looks at the list afresh each time, newest dialog first.
    while (!shown_.empty())
        finish(shown_.back().get(), false);
}

void GtkDialogs::save_file(shell::SaveDialog dialog, shell::FileAnswer answer) {
    // The task runs later on the main thread, where GTK has to be used; language and parent are
    // read then, not at the call. It is mutable so that the callback can be moved out.
    main_.post([this, dialog = std::move(dialog), answer = std::move(answer)]() mutable {
        const std::string title = [&] {
            const auto guard = i18n::scope(language_.get());
            return i18n::localize("shell.dialog.save-title", "Save");
        }();
        GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
            title.c_str(), parent_, GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
        gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(chooser), TRUE);
        gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(chooser), dialog.default_name.c_str());
        add_filters(GTK_FILE_CHOOSER(chooser), dialog.filters);
        gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
        // Connected before the dialog is shown, so that no response is missed.
        track(G_OBJECT(chooser), std::move(answer));
        gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
    });
}

void GtkDialogs::open_file(shell::OpenDialog dialog, shell::FileAnswer answer) {
    main_.post([this, dialog = std::move(dialog), answer = std::move(answer)]() mutable {
        const std::string title = [&] {
            const auto guard = i18n::scope(language_.get());
            return i18n::localize("shell.dialog.open-title", "Open");
        }();
        // The reference returned here goes to track(), as in save_file(); finish() drops it.
        GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
            title.c_str(), parent_, GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
        add_filters(GTK_FILE_CHOOSER(chooser), dialog.filters);
        gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
        track(G_OBJECT(chooser), std::move(answer));
        gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
    });
}

void GtkDialogs::ask(shell::Question question, shell::QuestionAnswer answer) {
    main_.post([this, question = std::move(question), answer = std::move(answer)]() mutable {
        // The texts go through "%s", so that a percent sign in them is not read as a format.
        GtkWidget* dialog =
            gtk_message_dialog_new(parent_, GTK_DIALOG_MODAL, GTK_MESSAGE_WARNING,
                                   GTK_BUTTONS_NONE, "%s", question.title.c_str());
        gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s",
                                                 question.text.c_str());
        gtk_window_set_title(GTK_WINDOW(dialog), question.title.c_str());
        // This response reaches the callback as false, and ACCEPT below as true.
        gtk_dialog_add_button(GTK_DIALOG(dialog), button_label(question.refuse).c_str(),
                              GTK_RESPONSE_CANCEL);
        gtk_dialog_add_button(GTK_DIALOG(dialog), button_label(question.confirm).c_str(),
                              GTK_RESPONSE_ACCEPT);
        // Pressing Enter confirms unless another button has the focus.
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
        // Held until finished, whatever else holds the dialog.
        track(G_OBJECT(g_object_ref_sink(dialog)), std::move(answer));
        gtk_widget_show(dialog);
    });
}

}  // namespace sorvelt::window
