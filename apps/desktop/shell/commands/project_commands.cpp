// The commands of the open project that need no dialog: its seal status and
// the recovery files' status and removal (main thread), the recovery copy
// read back (a task), and, from the reading of the project sent on, its
// seal and the recovery copy written (on the pool for blocking work). The
// shell keeps no copy of the project: each reads the payload it is sent.
// Their texts are in the page's language.

#include "apps/desktop/project/recovery.hpp"
#include "apps/desktop/project/seal_commands.hpp"
#include "apps/desktop/shell/commands/bodies.hpp"
#include "apps/desktop/shell/stopped_work.hpp"

namespace sorvelt::shell {

// How many seals the project holds, beside the newest seal the page sends.
struct SealCount {
    std::uint64_t seals = 0;
};

template <>
struct ArgumentReader<SealCount> {
    static json::Result<SealCount> read(const json::Value& v, std::string_view key) {
        auto count = read_seal_count(v, key);
        if (!count) return std::unexpected(count.error());
        return SealCount{*count};
    }
};

}  // namespace sorvelt::shell

namespace sorvelt::shell::commands {
namespace {

template <class T>
Answer optional_answer(const std::optional<T>& record) {
    return record ? json_answer(*record) : null_answer();
}

// The project's own file as the recovery files name it, kept only where
// the commands may use it: a record that names another (written by hand, or
// before autosave checked it) is recovered as a project never saved, its
// work kept.
template <class Record>
Record with_usable_path(const FilePolicy& files, Record record) {
    if (record.path && !files.resolve(*record.path)) record.path.reset();
    return record;
}

}  // namespace

Answer seal_status(const Context& ctx, const Arguments& args) {
    const auto payload = args.required<ProjectPayload>("payload");
    if (!payload) return failure(payload.error());
    const auto count = args.optional<SealCount>("seal_count");
    if (!count) return failure(count.error());
    const auto language = texts_language(ctx, args);
    if (!language) return failure(language.error());
    const auto guard = i18n::scope(*language);
    const auto seals = *count ? std::optional((*count)->seals) : std::nullopt;
    return optional_answer(shell::seal_status(ctx.services.catalogue(), *payload, seals));
}

// A seal is given once the bundle a save would write with it has been built
// and read back, as long as a save takes.
Answer seal_project(const Context& ctx, const Arguments& args) {
    const auto payload = args.required<ProjectPayload>("payload");
    if (!payload) return failure(payload.error());
    const auto language = texts_language(ctx, args);
    if (!language) return failure(language.error());
    const auto guard = i18n::scope(*language);
    const auto seal =
        shell::seal_project(ctx.services.catalogue(), *payload, Clock::now(), ctx.state.long_texts_read);
    return seal ? json_answer(*seal) : failure(answer_json(shell::unsealed_answer(seal.error())));
}

Answer recovery_status(const Context& ctx, const Arguments& args) {
    const auto language = texts_language(ctx, args);
    if (!language) return failure(language.error());
    const auto guard = i18n::scope(*language);
    const auto folder = ctx.services.files->recovery_dir();
    if (!folder) return failure(folder.error());
    auto status = recovery::status_at(*folder);
    if (status) status = with_usable_path(*ctx.services.files, std::move(*status));
    return optional_answer(status);
}

Answer discard_recovery(const Context& ctx, const Arguments&) {
    // Nothing to remove where there is no folder: never a failure.
    if (const auto folder = ctx.services.files->recovery_dir()) recovery::clear_at(*folder);
    return null_answer();
}

Answer autosave(const Context& ctx, const Arguments& args) {
    const auto payload = args.required<ProjectPayload>("payload");
    if (!payload) return failure(payload.error());
    const auto path = args.optional<std::string>("path");
    if (!path) return failure(path.error());
    const auto language = texts_language(ctx, args);
    if (!language) return failure(language.error());
    const auto guard = i18n::scope(*language);
    // The path is only recorded, for the recovered project to be saved
    // there again: the same policy as a save refuses it now.
    if (*path) {
        if (const auto usable = ctx.services.files->resolve(**path); !usable) return failure(usable.error());
    }
    const auto folder = ctx.services.files->recovery_dir();
    if (!folder) return failure(folder.error());
    // Written only while the project is marked unsaved: the time of the
    // copy, or null when nothing was written.
    const auto saved =
        recovery::write_at(ctx.services.catalogue(), *folder, *payload, *path, Clock::now(), ctx.state.long_texts_read);
    if (!saved) return failure(saved.error());
    return *saved ? json_answer(json::Value(**saved)) : null_answer();
}

void recover(const Context& ctx, const Arguments& args, Reply reply) {
    const auto language = texts_language(ctx, args);
    if (!language) return reply(failure(language.error()));
    const i18n::Lang lang = *language;
    auto folder = [&] {
        const auto guard = i18n::scope(lang);
        return ctx.services.files->recovery_dir();
    }();
    if (!folder) return reply(failure(folder.error()));
    ctx.services.pool->submit([files = ctx.services.files, command = args.command(), lang,
                               &read = ctx.state.long_texts_read, folder = std::move(*folder),
                               reply = std::move(reply)]() mutable {
        reply(guarded(command, [&] {
            const auto guard = i18n::scope(lang);
            const auto recovered = recovery::read_at(folder, read);
            return recovered ? json_answer(with_usable_path(*files, *recovered))
                             : failure(recovered.error());
        }));
    });
}

}  // namespace sorvelt::shell::commands
