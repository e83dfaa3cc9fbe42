/*
 * Puts up one question and leaves the discarding to the dialog's callback, so control returns
 * before the user answers; a flag in the shared state spans the gap.
 */
#include "apps/desktop/shell/unsaved_prompt.hpp"

#include <utility>

#include "apps/desktop/project/recovery.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::shell {

void ask_before_discarding(const Context& ctx, UnsavedKind kind,
                           std::move_only_function<void()> discarded) {
    // One question at a time: the one up answers for this request too.
    if (ctx.state.asking_before_discarding.exchange(true)) return;
    // The lambda bounds the guard's life: the language scope covers the building of the texts and
    // ends before the dialog is asked.
    Question question = [&] {
        const auto guard = i18n::scope(ctx.state.language.get());
        return unsaved_question(kind);
    }();
    ctx.services.dialogs->ask(
        std::move(question),
        [&unsaved = ctx.state.unsaved, &asking = ctx.state.asking_before_discarding,
         files = ctx.services.files, discarded = std::move(discarded)](bool confirmed) mutable {
            // Lowered on either answer, and before discarded runs, so that a later request can ask
            // again.
            asking.store(false);
            if (!confirmed) return;
            unsaved.exchange(false);
            if (const auto folder = files->recovery_dir()) recovery::clear_at(*folder);
            discarded();
        });
}

}  // namespace sorvelt::shell
