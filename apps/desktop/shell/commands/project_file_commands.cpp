// The commands that move the project between the front end and a project
// file: saved where the user chooses in the save dialog, saved to the path
// the front end knows, and opened from the file chosen in the open dialog
// (after the user agrees to give up unsaved changes). The dialogs are put up
// from the main thread and hold no thread while open; the file is written
// or read on the pool for blocking work, never inside a dialog's answer.
// Texts are in the page's language (its `language` argument, else the
// interface language), read when the command starts.
//
// A successful save clears the unsaved flag, then the recovery files; a
// successful open clears the recovery files and leaves the flag to the
// front end. What a file opened holds of texts over their bounds is kept
// (ShellState::long_texts_read), so that a save writes them back as they
// were. A failed or cancelled command changes neither. A chosen file
// that does not open answers why, as the JSON of UnopenedProject.

#include "apps/desktop/project/project_files.hpp"
#include "apps/desktop/project/recovery.hpp"
#include "apps/desktop/project/unopened_project.hpp"
#include "apps/desktop/shell/commands/bodies.hpp"
#include "apps/desktop/shell/commands/file_work.hpp"
#include "apps/desktop/shell/unsaved_question.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::shell::commands {
namespace {

FileFilter project_filter() {
    return FileFilter{i18n::localize("shell.project.filter", "Sorvelt project"), {"sorvelt"}};
}

// Writes the payload's project to path, on the pool; on success the path,
// the flag cleared and the recovery files gone.
Answer written_to(const Context& ctx, const std::filesystem::path& path, const ProjectPayload& payload) {
    const FilePolicy& files = *ctx.services.files;
    const auto note = recovery::note_write(files.recovery_dir(), path);
    const auto written =
        write_project(ctx.services.catalogue(), path, payload, Clock::now(), ctx.state.long_texts_read);
    if (!written) return failure(written.error());
    recovery::after_save(files.recovery_dir());
    return json_answer(json::Value(*written));
}

// The open dialog, then the chosen file read on the pool.
void open_chosen_file(const Context& ctx, std::string_view command, i18n::Lang lang, Reply reply) {
    OpenDialog dialog = [&] {
        const auto guard = i18n::scope(lang);
        return OpenDialog{{project_filter()}};
    }();
    ctx.services.dialogs->open_file(
        std::move(dialog),
        once_chosen(ctx, lang, open_cancelled, std::move(reply),
                    [ctx, command, lang](std::filesystem::path path, Reply reply) {
                        answer_on_pool(ctx, command, lang, std::move(reply),
                                       [files = ctx.services.files, &read = ctx.state.long_texts_read,
                                        path = std::move(path)] {
                                           const auto opened = load_opened(path, read);
                                           if (!opened)
                                               return json_failure(unopened(path, opened.error()));
                                           if (const auto folder = files->recovery_dir())
                                               recovery::clear_at(*folder);
                                           return json_answer(*opened);
                                       });
                    }));
}

}  // namespace

void save_project(const Context& ctx, const Arguments& args, Reply reply) {
    auto payload = args.required<ProjectPayload>("payload");
    if (!payload) return reply(failure(payload.error()));
    const auto language = texts_language(ctx, args);
    if (!language) return reply(failure(language.error()));
    const i18n::Lang lang = *language;
    SaveDialog dialog = [&] {
        const auto guard = i18n::scope(lang);
        // The name as sent; the dialog's platform decides about the extension.
        return SaveDialog{payload->name + ".sorvelt", {project_filter()}};
    }();
    ctx.services.dialogs->save_file(
        std::move(dialog),
        once_chosen(ctx, lang, save_cancelled, std::move(reply),
                    [ctx, command = args.command(), lang, payload = std::move(*payload)](
                        std::filesystem::path path, Reply reply) mutable {
                        // A project saved as "Trial A.sorvelt" is named "Trial A".
                        ProjectPayload named = named_after_file(std::move(payload), path);
                        answer_on_pool(ctx, command, lang, std::move(reply),
                                       [ctx, path = std::move(path), named = std::move(named)] {
                                           return written_to(ctx, path, named);
                                       });
                    }));
}

Answer save_project_to(const Context& ctx, const Arguments& args) {
    const auto payload = args.required<ProjectPayload>("payload");
    if (!payload) return failure(payload.error());
    const auto given = args.required<std::string>("path");
    if (!given) return failure(given.error());
    const auto language = texts_language(ctx, args);
    if (!language) return failure(language.error());
    const auto guard = i18n::scope(*language);
    const auto path = ctx.services.files->resolve(*given);
    if (!path) return failure(path.error());
    // The payload's name stays as sent, whatever the file is called.
    return written_to(ctx, *path, *payload);
}

void open_project(const Context& ctx, const Arguments& args, Reply reply) {
    const auto language = texts_language(ctx, args);
    if (!language) return reply(failure(language.error()));
    const i18n::Lang lang = *language;
    if (!ctx.state.unsaved.load())
        return open_chosen_file(ctx, args.command(), lang, std::move(reply));
    Question question = [&] {
        const auto guard = i18n::scope(lang);
        return unsaved_question(UnsavedKind::open);
    }();
    ctx.services.dialogs->ask(
        std::move(question),
        [ctx, command = args.command(), lang, reply = std::move(reply)](bool confirmed) mutable {
            if (!confirmed) return reply(failure(open_cancelled));
            open_chosen_file(ctx, command, lang, std::move(reply));
        });
}

}  // namespace sorvelt::shell::commands
