#pragma once
// The rendering entry of reports: the section builder's blocks written as a
// PDF (Typst markup typeset), a Word document or Markdown, and the SVG pages
// of the live preview, which always show the typeset PDF layout.

#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "report/report_format.hpp"
#include "report/report_input.hpp"

namespace sorvelt::report {

struct Rendered {
    // The file's content: PDF bytes, the Word package, or the Markdown text.
    std::string bytes;
    // The figure's SVG, for Markdown only: to be written beside the file under
    // the options' figure_file.
    std::optional<std::string> figure;
};

// The report in the format, its texts in the calling thread's language; the
// first failure met is the answer, and nothing is written anywhere.
std::expected<Rendered, ReportError> render(const ReportInput& input, const ReportOptions& options,
                                            ReportFormat format);

// One SVG text per page of the typeset report.
std::expected<std::vector<std::string>, ReportError> preview_svg(const ReportInput& input,
                                                                 const ReportOptions& options);

}  // namespace sorvelt::report
