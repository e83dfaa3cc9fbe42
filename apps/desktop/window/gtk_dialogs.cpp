#include "apps/desktop/window/gtk_dialogs.hpp"

#include <gtk/gtk.h>

#include <memory>
#include <string>

#include "core/i18n/render.hpp"

namespace sorvelt::window {
namespace {

using shell::ChosenLocation;
using shell::FileAnswer;
using shell::FileFilter;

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

void file_chosen(GtkNativeDialog* chooser, gint response, gpointer data) {
    std::unique_ptr<FileAnswer> answer(static_cast<FileAnswer*>(data));
    std::optional<ChosenLocation> chosen;
    if (response == GTK_RESPONSE_ACCEPT) {
        if (GFile* file = gtk_file_chooser_get_file(GTK_FILE_CHOOSER(chooser))) {
            chosen = location_of(file);
            g_object_unref(file);
        }
    }
    g_object_unref(chooser);
    (*answer)(std::move(chosen));
}

void show_chooser(GtkFileChooserNative* chooser, FileAnswer answer) {
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
    g_signal_connect(chooser, "response", G_CALLBACK(file_chosen),
                     new FileAnswer(std::move(answer)));
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
}

void question_answered(GtkDialog* dialog, gint response, gpointer data) {
    std::unique_ptr<shell::QuestionAnswer> answer(static_cast<shell::QuestionAnswer*>(data));
    gtk_widget_destroy(GTK_WIDGET(dialog));
    (*answer)(response == GTK_RESPONSE_ACCEPT);
}

// A button label as GTK reads it: underscores mark mnemonics, so a literal
// one is doubled.
std::string button_label(const std::string& text) {
    std::string out;
    for (const char c : text) {
        out += c;
        if (c == '_') out += '_';
    }
    return out;
}

}  // namespace

void GtkDialogs::save_file(shell::SaveDialog dialog, FileAnswer answer) {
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
        show_chooser(chooser, std::move(answer));
    });
}

void GtkDialogs::open_file(shell::OpenDialog dialog, FileAnswer answer) {
    main_.post([this, dialog = std::move(dialog), answer = std::move(answer)]() mutable {
        const std::string title = [&] {
            const auto guard = i18n::scope(language_.get());
            return i18n::localize("shell.dialog.open-title", "Open");
        }();
        GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
            title.c_str(), parent_, GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
        add_filters(GTK_FILE_CHOOSER(chooser), dialog.filters);
        show_chooser(chooser, std::move(answer));
    });
}

void GtkDialogs::ask(shell::Question question, shell::QuestionAnswer answer) {
    main_.post([this, question = std::move(question), answer = std::move(answer)]() mutable {
        GtkWidget* dialog = gtk_message_dialog_new(
            parent_, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
            GTK_MESSAGE_WARNING, GTK_BUTTONS_NONE, "%s", question.title.c_str());
        gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s",
                                                 question.text.c_str());
        gtk_window_set_title(GTK_WINDOW(dialog), question.title.c_str());
        gtk_dialog_add_button(GTK_DIALOG(dialog), button_label(question.refuse).c_str(),
                              GTK_RESPONSE_CANCEL);
        gtk_dialog_add_button(GTK_DIALOG(dialog), button_label(question.confirm).c_str(),
                              GTK_RESPONSE_ACCEPT);
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
        g_signal_connect(dialog, "response", G_CALLBACK(question_answered),
                         new shell::QuestionAnswer(std::move(answer)));
        gtk_widget_show(dialog);
    });
}

}  // namespace sorvelt::window
