/*
 * Builds the dialog's texts through i18n::localize, each from a key and an English wording: the
 * title and the refusing button are shared by the kinds, while a switch picks the question and the
 * confirming button.
 */
#include "apps/desktop/shell/unsaved_question.hpp"

#include "core/i18n/render.hpp"

namespace sorvelt::shell {

Question unsaved_question(UnsavedKind kind) {
    Question q;
    q.title = i18n::localize("shell.unsaved.title", "Unsaved changes");
    // There is no default case: a kind added to the enum needs a case here, or q.text and
    // q.confirm stay as Question starts them.
    switch (kind) {
        case UnsavedKind::leave:
            q.text = i18n::localize("shell.unsaved.question.leave",
                                    "This project has changes that have not been saved. Leave "
                                    "without saving them?");
            q.confirm = i18n::localize("shell.unsaved.button.leave", "Leave without saving");
            break;
        case UnsavedKind::quit:
            // Question and button are worded as a pair and must change together: "Quit without
            // saving them?" is confirmed by "Quit without saving".
            q.text = i18n::localize("shell.unsaved.question.quit",
                                    "This project has changes that have not been saved. Quit "
                                    "without saving them?");
            q.confirm = i18n::localize("shell.unsaved.button.quit", "Quit without saving");
            break;
        case UnsavedKind::open:
            q.text = i18n::localize("shell.unsaved.question.open",
                                    "This project has changes that have not been saved. Open "
                                    "another project without saving them?");
            q.confirm =
                i18n::localize("shell.unsaved.button.open", "Open another project without saving");
            break;
        case UnsavedKind::new_project:
            q.text = i18n::localize("shell.unsaved.question.new",
                                    "This project has changes that have not been saved. Start a "
                                    "new project without saving them?");
            q.confirm = i18n::localize("shell.unsaved.button.new", "New project without saving");
            break;
    }
    q.refuse = i18n::localize("shell.unsaved.keep", "Keep editing");
    return q;
}

}  // namespace sorvelt::shell
