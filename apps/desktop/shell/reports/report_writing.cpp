/*
 * Names the files of a report export and writes them. write_report collects the evidence, has
 * report_parts build the input, renders everything in memory and only then touches the disk, the
 * report first and its figure second. figure_path and write_report both take the figure's name
 * from figure_file_name, so the two agree on where it lies.
 */
#include "apps/desktop/shell/reports/report_writing.hpp"

#include <algorithm>
#include <cctype>

#include "apps/desktop/project/project_files.hpp"
#include "apps/desktop/project/recovery.hpp"
#include "apps/desktop/shell/reports/method_evidence.hpp"
#include "apps/desktop/shell/reports/report_parts.hpp"
#include "core/base/utf8.hpp"
#include "report/render.hpp"

namespace sorvelt::shell {

std::optional<std::string> figure_file_name(report::ReportFormat format,
                                            const std::filesystem::path& path) {
    if (format != report::ReportFormat::markdown) return std::nullopt;
    const std::string stem = path.stem().string();
    // "plan.v2.md" has the stem "plan.v2" and gives "plan.v2-figure.svg".
    return (stem.empty() ? std::string("report") : to_valid_utf8(stem)) + "-figure.svg";
}

std::optional<std::filesystem::path> figure_path(const ReportRequest& request,
                                                 const std::filesystem::path& path) {
    const std::optional<std::string> name = figure_file_name(request.format, path);
    if (!name || !request.sections.curve || !request.curve) return std::nullopt;
    return path.parent_path() / *name;
}

std::filesystem::path report_path(report::ReportFormat format, const std::filesystem::path& path) {
    const std::string wanted = std::string(report::format_extension(format));
    std::string extension = path.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // For a PDF, "trial.PDF" is lowered to "pdf" and kept as typed, "trial.docx" becomes
    // "trial.pdf", and "trial.v2" becomes "trial.v2.pdf", since "v2" is no report extension and
    // may belong to the name.
    if (extension == wanted) return path;
    for (const report::ReportFormat other :
         {report::ReportFormat::pdf, report::ReportFormat::docx, report::ReportFormat::markdown}) {
        if (extension == report::format_extension(other)) {
            std::filesystem::path replaced = path;
            return replaced.replace_extension(wanted);
        }
    }
    std::filesystem::path added = path;
    return added += "." + wanted;
}

std::expected<std::string, std::string> write_report(const Ulvarn& catalogue, ReportRequest request,
                                                     const std::filesystem::path& path,
                                                     const std::expected<std::filesystem::path, std::string>& recovery) {
    std::optional<report::ReportEvidence> evidence;
    if (request.sections.validation) {
        // Runs the method's examples, so it is done only when the validation section is asked for,
        // and before the request is moved away.
        evidence =
            fresh_evidence(catalogue, request.result.method_id, request.result.engine_version);
    }
    // Copied out because the request is moved into report_parts before rendering needs the format.
    const report::ReportFormat format = request.format;
    std::optional<std::string> figure_file = figure_file_name(format, path);
    const ReportParts parts =
        report_parts(catalogue, std::move(request), std::move(evidence), figure_file);
    const auto rendered = report::render(parts.input, parts.options, format);
    if (!rendered) return std::unexpected(rendered.error().display());
    // The note stays in scope until the function returns, so it spans the report's write and the
    // figure's.
    const WriteNote note = recovery::note_write(recovery, path);
    if (auto written = write_atomically(path, rendered->bytes); !written)
        return std::unexpected(written.error());
    // A name alone is not enough: a Markdown report rendered without a figure writes just the
    // report.
    if (figure_file && rendered->figure) {
        if (auto written = write_atomically(path.parent_path() / *figure_file, *rendered->figure);
            !written)
            return std::unexpected(written.error());
    }
    return path.string();
}

}  // namespace sorvelt::shell
