#pragma once
// The native dialogs over GTK: the file chooser (through the desktop's file
// chooser portal where there is one) for saving and opening, and a warning
// message dialog for the questions, each modal to the window and answered
// on the main thread when the user responds. Every dialog is put up from the
// main thread's event loop, whichever thread asks. When the window goes,
// the dialogs still up go with it, answered as dismissed, so that every
// command waiting on one is answered.

#include <memory>
#include <variant>
#include <vector>

#include "apps/desktop/shell/dialogs.hpp"
#include "apps/desktop/shell/language.hpp"
#include "apps/desktop/shell/main_loop.hpp"

typedef struct _GtkWindow GtkWindow;
typedef struct _GObject GObject;

namespace sorvelt::window {

class GtkDialogs final : public shell::Dialogs {
public:
    // language: that of the file choosers' titles. Both are borrowed.
    GtkDialogs(shell::MainThread& main, const shell::InterfaceLanguage& language);
    ~GtkDialogs() override;
    GtkDialogs(const GtkDialogs&) = delete;
    GtkDialogs& operator=(const GtkDialogs&) = delete;

    // The window the dialogs belong to. Null once it has gone: the dialogs
    // still up are closed and answered as dismissed. Main thread.
    void set_parent(GtkWindow* parent);

    void save_file(shell::SaveDialog dialog, shell::FileAnswer answer) override;
    void open_file(shell::OpenDialog dialog, shell::FileAnswer answer) override;
    // The question's title above its text; the refusing button, then the
    // confirming one, which is the default.
    void ask(shell::Question question, shell::QuestionAnswer answer) override;

    struct Shown;

private:
    // Keeps a dialog just put up, answered through responded.
    void track(GObject* dialog, std::variant<shell::FileAnswer, shell::QuestionAnswer> answer);
    static void responded(GObject* dialog, int response, void* shown);
    // Closes the dialog, takes it off the list and gives its answer: the
    // chosen file or the confirming button when accepted, none or refused
    // otherwise.
    void finish(Shown* shown, bool accepted);
    void dismiss_all();

    shell::MainThread& main_;
    const shell::InterfaceLanguage& language_;
    GtkWindow* parent_ = nullptr;
    // The dialogs up, main thread only.
    std::vector<std::unique_ptr<Shown>> shown_;
};

}  // namespace sorvelt::window
