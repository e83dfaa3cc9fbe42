// The report commands: one scenario's sample-size justification drawn as SVG
// pages for the report dialog's live preview, and exported as a PDF, Word or
// Markdown file where the user chooses in the save dialog. Everything the
// report shows arrives in the request; all rendering, running of examples
// and writing happens on the pool for blocking work, in the language of the
// request (the interface language when it names none).

#include <functional>
#include <vector>

#include "apps/desktop/shell/commands/bodies.hpp"
#include "apps/desktop/shell/commands/file_work.hpp"
#include "apps/desktop/shell/records/report_request.hpp"
#include "apps/desktop/shell/reports/report_parts.hpp"
#include "apps/desktop/shell/reports/report_writing.hpp"
#include "apps/desktop/shell/stopped_work.hpp"
#include "core/base/utf8.hpp"
#include "core/i18n/render.hpp"
#include "core/json/read.hpp"
#include "report/render.hpp"

namespace sorvelt::shell::commands {
namespace {

// The save dialog of a report in the format, in the calling thread's
// language.
SaveDialog report_dialog(report::ReportFormat format) {
    const std::string_view extension = report::format_extension(format);
    return SaveDialog{
        i18n::render("shell.report.file-name", "sample-size-justification.{extension}",
                     {{"extension", i18n::Arg::from(extension)}}),
        {FileFilter{report::format_label(format), {std::string(extension)}}}};
}

// Asked when the report, written under its format's extension, would
// replace a file other than the one chosen in the save dialog, which asked
// about the chosen one only.
Question replace_question(const std::filesystem::path& path) {
    return Question{
        i18n::render("shell.report.replace.title", "Replace {file}?",
                     {{"file", i18n::Arg::from(to_valid_utf8(path.filename().string()))}}),
        i18n::render("shell.report.replace.text",
                     "A report is written with the extension of its format, and a file named "
                     "{file} already exists in this folder. Replacing it overwrites it.",
                     {{"file", i18n::Arg::from(to_valid_utf8(path.filename().string()))}}),
        i18n::render("shell.report.replace.confirm", "Replace"),
        i18n::render("shell.report.replace.keep", "Cancel")};
}

// Asked when a Markdown report's figure, a second file that the save dialog
// did not name, would replace a file.
Question replace_figure_question(const std::filesystem::path& figure) {
    const i18n::Arg file = i18n::Arg::from(to_valid_utf8(figure.filename().string()));
    return Question{
        i18n::render("shell.report.replace.title", "Replace {file}?", {{"file", file}}),
        i18n::render("shell.report.replace-figure.text",
                     "The figure of a Markdown report is written beside it as {file}, and a file "
                     "of that name already exists in this folder. Replacing it overwrites it.",
                     {{"file", file}}),
        i18n::render("shell.report.replace.confirm", "Replace"),
        i18n::render("shell.report.replace.keep", "Cancel")};
}

// Puts up the questions one after the other, and runs go once every one has
// been confirmed; the first refused one cancels the export.
void ask_in_turn(const Context& ctx, std::vector<Question> questions, std::size_t next,
                 std::move_only_function<void(Reply)> go, Reply reply) {
    if (next == questions.size()) return go(std::move(reply));
    Question question = questions[next];
    ctx.services.dialogs->ask(
        std::move(question), [ctx, questions = std::move(questions), next, go = std::move(go),
                              reply = std::move(reply)](bool replace) mutable {
            if (!replace) return reply(failure(export_cancelled));
            ask_in_turn(ctx, std::move(questions), next + 1, std::move(go), std::move(reply));
        });
}

}  // namespace

void preview_report(const Context& ctx, const Arguments& args, Reply reply) {
    auto request = args.required<ReportRequest>("request");
    if (!request) return reply(failure(request.error()));
    const i18n::Lang lang = command_language(request->language, ctx.state.language);
    ctx.state.previews.submit(
        *ctx.services.pool,
        [catalogue = ctx.services.catalogue, &evidence = ctx.state.evidence,
         command = args.command(), lang, request = std::move(*request)]() mutable {
            return guarded(command, [&] {
                const auto guard = i18n::scope(lang);
                const Ulvarn& facade = catalogue();
                std::optional<report::ReportEvidence> counts;
                if (request.sections.validation) {
                    counts = evidence.evidence(facade, request.result.method_id,
                                               request.result.engine_version);
                }
                // The preview shows the PDF's pages whatever the format.
                const ReportParts parts =
                    report_parts(facade, std::move(request), std::move(counts), std::nullopt);
                const auto pages = report::preview_svg(parts.input, parts.options);
                if (!pages) return failure(pages.error().display());
                return json_answer(json::strings_value(*pages));
            });
        },
        std::move(reply), lang);
}

void export_report(const Context& ctx, const Arguments& args, Reply reply) {
    auto request = args.required<ReportRequest>("request");
    if (!request) return reply(failure(request.error()));
    const i18n::Lang lang = command_language(request->language, ctx.state.language);
    SaveDialog dialog = [&] {
        const auto guard = i18n::scope(lang);
        return report_dialog(request->format);
    }();
    ctx.services.dialogs->save_file(
        std::move(dialog),
        once_chosen(
            ctx, lang, export_cancelled, std::move(reply),
            [ctx, command = args.command(), lang, request = std::move(*request)](
                const std::filesystem::path& chosen, Reply reply) mutable {
                const std::filesystem::path path = report_path(request.format, chosen);
                const std::optional<std::filesystem::path> figure = figure_path(request, path);
                // The save dialog asked about the file chosen only: the
                // report under another extension, and a Markdown report's
                // figure, are asked about here before they replace a file.
                std::vector<Question> questions;
                {
                    const auto guard = i18n::scope(lang);
                    std::error_code unknown;
                    if (path != chosen && std::filesystem::exists(path, unknown))
                        questions.push_back(replace_question(path));
                    if (figure && std::filesystem::exists(*figure, unknown))
                        questions.push_back(replace_figure_question(*figure));
                }
                auto write = [ctx, command, lang, path,
                              request = std::move(request)](Reply reply) mutable {
                    answer_on_pool(ctx, command, lang, std::move(reply),
                                   [catalogue = ctx.services.catalogue, files = ctx.services.files, path,
                                    request = std::move(request)]() mutable {
                                       const auto written = write_report(catalogue(), std::move(request), path,
                                                                         files->recovery_dir());
                                       if (!written) return failure(written.error());
                                       return json_answer(json::Value(*written));
                                   });
                };
                ask_in_turn(ctx, std::move(questions), 0, std::move(write), std::move(reply));
            }));
}

}  // namespace sorvelt::shell::commands
