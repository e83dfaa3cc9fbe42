#pragma once
// The work of a report export: the method's examples run afresh for the
// validation section, the report rendered in the request's format and
// written whole, a Markdown report's figure beside it.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "apps/desktop/shell/records/report_request.hpp"
#include "core/catalogue/ulvarn.hpp"

namespace sorvelt::shell {

// The figure file of a Markdown report written to path: the file's stem
// (its name without the last extension, ill-formed UTF-8 replaced by
// U+FFFD, "report" when it has none) followed by "-figure.svg". None for
// the other formats, whose figure is inside the file.
std::optional<std::string> figure_file_name(report::ReportFormat format,
                                            const std::filesystem::path& path);

// Where the figure of the report the request asks for is written beside the
// report at path: a Markdown report with its curve section and a curve has
// one; none otherwise.
std::optional<std::filesystem::path> figure_path(const ReportRequest& request,
                                                 const std::filesystem::path& path);

// The file a report of the format is written to when the save dialog chose
// path: the path itself when its extension is the format's (in any letter
// case); the extension of another report format ("pdf", "docx", "md")
// replaced by the format's; the format's added to any other name.
std::filesystem::path report_path(report::ReportFormat format, const std::filesystem::path& path);

// Renders the request in the calling thread's language and writes it to
// path, then its figure, each through a temporary file and a rename, the
// writes noted in the recovery folder (recovery::note_write). The path as
// text; or the rendering's failure (nothing written), or the write's failure
// of the report (the file at path as it was) or of its figure (the new
// report in place).
std::expected<std::string, std::string> write_report(const Ulvarn& catalogue, ReportRequest request,
                                                     const std::filesystem::path& path,
                                                     const std::expected<std::filesystem::path, std::string>& recovery);

}  // namespace sorvelt::shell
