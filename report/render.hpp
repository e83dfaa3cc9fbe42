#pragma once
// The rendering entry of reports: the section builder's blocks written as a
// PDF (Typst markup typeset), a Word document or Markdown, and the SVG pages
// of the live preview, which always show the typeset PDF layout.

#include <cstddef>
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

// The longest markup the preview typesets. Each byte of markup becomes some
// hundred bytes of SVG, and past a few megabytes the pages no longer fit in
// one text of the typesetter's script engine; a preview so long shows
// nothing a reader could use before the export.
inline constexpr std::size_t max_preview_markup = std::size_t{1} << 20;

// One SVG text per page of the typeset report; a report whose markup passes
// max_preview_markup is refused before the typesetter is asked.
std::expected<std::vector<std::string>, ReportError> preview_svg(const ReportInput& input,
                                                                 const ReportOptions& options);

}  // namespace sorvelt::report
