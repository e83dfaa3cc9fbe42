#pragma once
// The two steps every command that writes or reads a chosen file takes: the
// file dialog's answer turned into the file to use, then the file work on
// the pool for blocking work, in the command's language.

#include <string>
#include <utility>

#include "apps/desktop/shell/answer.hpp"
#include "apps/desktop/shell/chosen_file.hpp"
#include "apps/desktop/shell/command_context.hpp"
#include "apps/desktop/shell/stopped_work.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::shell::commands {

// What a command answers when its dialog is closed without a choice: fixed
// English texts, which the front end recognises as cancellations.
inline constexpr const char* save_cancelled = "save cancelled";
inline constexpr const char* open_cancelled = "open cancelled";
inline constexpr const char* export_cancelled = "export cancelled";

// The answer of a file dialog: with no choice the command answers
// cancelled; a location that
// cannot be used answers why, in lang; else then(path, reply) goes on.
template <class Then>
FileAnswer once_chosen(const Context& ctx, i18n::Lang lang, const char* cancelled, Reply reply,
                       Then then) {
    return [files = ctx.services.files, lang, cancelled, reply = std::move(reply),
            then = std::move(then)](std::optional<ChosenLocation> chosen) mutable {
        if (!chosen) return reply(failure(cancelled));
        auto path = [&] {
            const auto guard = i18n::scope(lang);
            return chosen_file(*files, *chosen);
        }();
        if (!path) return reply(failure(path.error()));
        then(std::move(*path), std::move(reply));
    };
}

// Runs work() on the pool in lang and answers what it returns, or the
// stopped text of what it throws.
template <class Work>
void answer_on_pool(const Context& ctx, std::string_view command, i18n::Lang lang, Reply reply,
                    Work work) {
    ctx.services.pool->submit(
        [command, lang, reply = std::move(reply), work = std::move(work)]() mutable {
            reply(guarded(command, [&] {
                const auto guard = i18n::scope(lang);
                return work();
            }));
        });
}

}  // namespace sorvelt::shell::commands
