#pragma once
// The dialogs of the preview without a test folder: a browser cannot show
// the program's file dialogs, so each one is closed at once without a
// choice (its command answers that it was cancelled), and each question is
// answered with its refusing button, which keeps the user's work.

#include "apps/desktop/shell/dialogs.hpp"

namespace sorvelt::preview {

class ClosedDialogs final : public shell::Dialogs {
public:
    void save_file(shell::SaveDialog, shell::FileAnswer answer) override { answer(std::nullopt); }
    void open_file(shell::OpenDialog, shell::FileAnswer answer) override { answer(std::nullopt); }
    void ask(shell::Question, shell::QuestionAnswer answer) override { answer(false); }
};

}  // namespace sorvelt::preview
