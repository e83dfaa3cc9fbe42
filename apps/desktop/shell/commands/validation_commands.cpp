// The validation commands: the published examples of one method rerun on
// the pool for blocking work, each judged in the command's language and kept
// in the shell's records; and the Validation Report of every example, once
// the user has chosen in the save dialog where it goes.

#include <atomic>
#include <chrono>

#include "apps/desktop/project/clock_texts.hpp"
#include "apps/desktop/project/recovery.hpp"
#include "apps/desktop/shell/build_identification.hpp"
#include "apps/desktop/shell/commands/bodies.hpp"
#include "apps/desktop/shell/commands/file_work.hpp"
#include "apps/desktop/shell/err_json.hpp"
#include "apps/desktop/shell/jobs.hpp"
#include "apps/desktop/shell/records/validation_exported.hpp"
#include "apps/desktop/shell/reports/report_run.hpp"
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

// The run the report prints, then its pages, then the file; the cancelled
// error once the job is cancelled.
Answer exported_report(const Ulvarn& catalogue, ValidationRecords& records, const std::filesystem::path& path,
                       const std::expected<std::filesystem::path, std::string>& recovery, std::string_view version,
                       const ProgressHooks& hooks) {
    auto run = report_run(catalogue, records, hooks);
    if (!run) return failure(err_json(run.error()));
    if (hooks.progress) hooks.progress(Progress{"layout", std::nullopt, 0, 0, 0.0, 0.0});
    const auto input =
        report::validation::report_input(run->run, run->finished, run->seconds, version, build_identification());
    const WriteNote note = recovery::note_write(recovery, path);
    auto written = report::validation::write_validation_report(input, path, hooks.cancelled);
    if (!written) return failure(hooks.cancelled() ? err_json(ComputeError::cancelled()) : written.error());
    return json_answer(ValidationExported{std::move(*written), std::move(*run)});
}

}  // namespace

void method_validation(const Context& ctx, const Arguments& args, Reply reply) {
    auto method_id = args.required<std::string>("methodId");
    if (!method_id) return reply(failure(method_id.error()));
    const auto language = texts_language(ctx, args);
    if (!language) return reply(failure(language.error()));
    const i18n::Lang lang = *language;
    ctx.services.pool->submit([catalogue = ctx.services.catalogue, &records = ctx.state.validations,
                               command = args.command(), lang, method_id = std::move(*method_id),
                               reply = std::move(reply)]() mutable {
        reply(guarded(command, [&] {
            const auto guard = i18n::scope(lang);
            const auto started = std::chrono::steady_clock::now();
            auto reports = catalogue().method_validation(method_id);
            if (reports) {
                const double seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
                records.keep(lang, method_id, MethodRecord{*reports, seconds, std::chrono::system_clock::now()});
            }
            return computed(reports);
        }));
    });
}

// The report of every example: the save dialog, then on the pool the run the
// report prints (the records' latest runs taken over, the other methods run
// now), then its pages laid out and the file written. With a job id the
// command is a job that cancel_compute stops, between methods while examples
// run and at once while the pages are laid out; its progress channel hears
// the examples run ("examples") and then the layout ("layout").
void export_validation_report(const Context& ctx, const Arguments& args, Reply reply) {
    const auto language = texts_language(ctx, args);
    if (!language) return reply(failure(language.error()));
    const auto job_id = args.optional<std::string>("jobId");
    if (!job_id) return reply(failure(job_id.error()));
    std::shared_ptr<Channel> progress;
    if (*job_id) {
        auto channel = args.channel("onProgress");
        if (!channel) return reply(failure(channel.error()));
        progress = std::move(*channel);
    }
    const i18n::Lang lang = *language;
    const std::string_view version = project::app_version;
    SaveDialog dialog = [&] {
        const auto guard = i18n::scope(lang);
        return validation_report_dialog(version);
    }();
    // Entered before the dialog, so that no cancel is lost; left once the
    // work has ended, before the answer.
    jobs::Table& table = ctx.state.jobs;
    const jobs::Job job = *job_id ? table.start(**job_id, "", args.job_flag())
                                  : jobs::Job{"", std::make_shared<std::atomic<bool>>(false)};
    const auto leave = [&table, id = *job_id, job](Reply reply) {
        return [&table, id, job, reply = std::move(reply)](Answer answer) mutable {
            if (id) table.finish(*id, job);
            reply(std::move(answer));
        };
    };
    ctx.services.dialogs->save_file(
        std::move(dialog),
        // Cancelled: no example is run and nothing written.
        once_chosen(ctx, lang, export_cancelled, leave(std::move(reply)),
                    [ctx, command = args.command(), lang, version, job,
                     progress = std::move(progress)](std::filesystem::path path, Reply reply) {
                        answer_on_pool(ctx, command, lang, std::move(reply),
                                       [catalogue = ctx.services.catalogue, &records = ctx.state.validations,
                                        files = ctx.services.files, version, path = std::move(path),
                                        hooks = jobs::hooks(job, progress)] {
                                           return exported_report(catalogue(), records, path,
                                                                  files->recovery_dir(), version, hooks);
                                       });
                    }));
}

}  // namespace sorvelt::shell::commands
