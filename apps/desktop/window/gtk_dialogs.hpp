#pragma once
// The native dialogs over GTK: the file chooser (through the desktop's file
// chooser portal where there is one) for saving and opening, and a warning
// message dialog for the questions, each modal to the window and answered
// on the main thread when the user responds. Every dialog is put up from the
// main thread's event loop, whichever thread asks.

#include "apps/desktop/shell/dialogs.hpp"
#include "apps/desktop/shell/language.hpp"
#include "apps/desktop/shell/main_loop.hpp"

typedef struct _GtkWindow GtkWindow;

namespace sorvelt::window {

class GtkDialogs final : public shell::Dialogs {
public:
    // language: that of the file choosers' titles. Both are borrowed.
    GtkDialogs(shell::MainThread& main, const shell::InterfaceLanguage& language)
        : main_(main), language_(language) {}

    // The window the dialogs belong to; null while there is none.
    void set_parent(GtkWindow* parent) { parent_ = parent; }

    void save_file(shell::SaveDialog dialog, shell::FileAnswer answer) override;
    void open_file(shell::OpenDialog dialog, shell::FileAnswer answer) override;
    // The question's title above its text; the refusing button, then the
    // confirming one, which is the default.
    void ask(shell::Question question, shell::QuestionAnswer answer) override;

private:
    shell::MainThread& main_;
    const shell::InterfaceLanguage& language_;
    GtkWindow* parent_ = nullptr;
};

}  // namespace sorvelt::window
