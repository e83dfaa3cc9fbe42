// The validation commands: the published examples of one method rerun on
// the pool for blocking work, each judged in the command's language; and
// every example of the catalogue rerun there, once the user has chosen in
// the save dialog where its Validation Report goes.

#include "apps/desktop/project/clock_texts.hpp"
#include "apps/desktop/shell/build_identification.hpp"
#include "apps/desktop/shell/commands/bodies.hpp"
#include "apps/desktop/shell/commands/file_work.hpp"
#include "apps/desktop/shell/err_json.hpp"
#include "apps/desktop/shell/stopped_work.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "project/project.hpp"
#include "report/report_format.hpp"
#include "report/validation_export.hpp"

namespace sorvelt::shell::commands {
namespace {

// The default name of the report, in the calling thread's language:
// "Ulvarn 2.0.1 validation report 2026-10-01.pdf".
SaveDialog validation_report_dialog(std::string_view version) {
    return SaveDialog{
        i18n::render("shell.validation-report.file-name", "Ulvarn {version} validation report {date}.pdf",
                     {{"version", i18n::Arg::from(version)}, {"date", i18n::Arg::from(today())}}),
        {FileFilter{report::format_label(report::ReportFormat::pdf), {"pdf"}}}};
}

}  // namespace

void method_validation(const Context& ctx, const Arguments& args, Reply reply) {
    auto method_id = args.required<std::string>("methodId");
    if (!method_id) return reply(failure(method_id.error()));
    const auto language = args.optional<std::string>("language");
    if (!language) return reply(failure(language.error()));
    const i18n::Lang lang = command_language(*language, ctx.state.language);
    ctx.services.pool->submit([catalogue = ctx.services.catalogue, command = args.command(), lang,
                               method_id = std::move(*method_id),
                               reply = std::move(reply)]() mutable {
        reply(guarded(command, [&] {
            const auto guard = i18n::scope(lang);
            return computed(catalogue().method_validation(method_id));
        }));
    });
}

void export_validation_report(const Context& ctx, const Arguments& args, Reply reply) {
    const auto language = args.optional<std::string>("language");
    if (!language) return reply(failure(language.error()));
    const i18n::Lang lang = command_language(*language, ctx.state.language);
    const std::string_view version = project::app_version;
    SaveDialog dialog = [&] {
        const auto guard = i18n::scope(lang);
        return validation_report_dialog(version);
    }();
    ctx.services.dialogs->save_file(
        std::move(dialog),
        // Cancelled: no example is run and nothing written.
        once_chosen(ctx, lang, export_cancelled, std::move(reply),
                    [ctx, command = args.command(), lang, version](std::filesystem::path path,
                                                                   Reply reply) {
                        answer_on_pool(ctx, command, lang, std::move(reply),
                                       [catalogue = ctx.services.catalogue, version,
                                        path = std::move(path)] {
                                           const auto written =
                                               report::validation::write_validation_report(
                                                   catalogue(), path, version, build_identification());
                                           return written ? json_answer(*written)
                                                          : failure(written.error());
                                       });
                    }));
}

}  // namespace sorvelt::shell::commands
