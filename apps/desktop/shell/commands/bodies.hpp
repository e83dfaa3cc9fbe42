#pragma once
// The bodies of the commands, one family per file; the command table names
// them. Main-thread and pool bodies answer; task bodies answer through the
// reply.

#include "apps/desktop/shell/answer.hpp"
#include "apps/desktop/shell/arguments.hpp"
#include "apps/desktop/shell/command_context.hpp"

namespace sorvelt::shell::commands {

// The language a command writes its texts in: the one its optional
// `language` argument names (the page's, which two pages of one server may
// hold apart), as command_language reads it, else the interface language.
inline std::expected<i18n::Lang, ArgumentError> texts_language(const Context& ctx,
                                                               const Arguments& args) {
    const auto tag = args.optional<std::string>("language");
    if (!tag) return std::unexpected(tag.error());
    return command_language(*tag, ctx.state.language);
}

// Catalogue, schema and script commands (main thread).
Answer modules(const Context& ctx, const Arguments& args);
Answer catalogue(const Context& ctx, const Arguments& args);
Answer effective_schema(const Context& ctx, const Arguments& args);
Answer derived_values(const Context& ctx, const Arguments& args);
Answer reproducible_call(const Context& ctx, const Arguments& args);
Answer engine_version(const Context& ctx, const Arguments& args);
Answer acknowledgements(const Context& ctx, const Arguments& args);

// The design navigator (main thread).
Answer navigator_questions(const Context& ctx, const Arguments& args);
Answer navigator_resolve(const Context& ctx, const Arguments& args);

// The shell's own values (main thread).
Answer cancel_compute(const Context& ctx, const Arguments& args);
Answer set_unsaved(const Context& ctx, const Arguments& args);
Answer set_language(const Context& ctx, const Arguments& args);
Answer menu_state(const Context& ctx, const Arguments& args);
Answer menu_events(const Context& ctx, const Arguments& args);

// The open project's seals and recovery files: the seal status and the
// recovery files' status and removal on the main thread, the recovery copy
// read back as a task, and a new seal and the recovery copy written on the
// pool.
Answer seal_status(const Context& ctx, const Arguments& args);
Answer recovery_status(const Context& ctx, const Arguments& args);
Answer discard_recovery(const Context& ctx, const Arguments& args);
void recover(const Context& ctx, const Arguments& args, Reply reply);
Answer seal_project(const Context& ctx, const Arguments& args);
Answer autosave(const Context& ctx, const Arguments& args);

// Computations (tasks whose work runs on the pool for blocking work).
void compute(const Context& ctx, const Arguments& args, Reply reply);
void design_curve(const Context& ctx, const Arguments& args, Reply reply);
void design_grid(const Context& ctx, const Arguments& args, Reply reply);
void run_scenarios(const Context& ctx, const Arguments& args, Reply reply);
void method_validation(const Context& ctx, const Arguments& args, Reply reply);

void export_validation_report(const Context& ctx, const Arguments& args, Reply reply);

// The project file (tasks: a dialog first, then the file written or read on
// the pool; saved to a path given, on the pool).
void save_project(const Context& ctx, const Arguments& args, Reply reply);
Answer save_project_to(const Context& ctx, const Arguments& args);
void open_project(const Context& ctx, const Arguments& args, Reply reply);

// Reports (tasks whose work runs on the pool; the export after its dialog).
void preview_report(const Context& ctx, const Arguments& args, Reply reply);
void export_report(const Context& ctx, const Arguments& args, Reply reply);

}  // namespace sorvelt::shell::commands
