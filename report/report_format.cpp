/*
 * Maps each report format to its JSON name, file extension and translated label, words a rendering
 * failure for display, and reads a format back by finding its position in the same name table that
 * writing uses.
 */
#include "report/report_format.hpp"

#include <array>

#include "core/i18n/render.hpp"
#include "core/json/read.hpp"

namespace sorvelt::report {
namespace {

// Both tables are indexed by the enum's numeric value, so their entries must keep the order of
// ReportFormat's enumerators.
constexpr std::array<std::string_view, 3> format_names = {"pdf", "docx", "markdown"};
constexpr std::array<std::string_view, 3> format_extensions = {"pdf", "docx", "md"};

}  // namespace

std::string_view format_name(ReportFormat format) {
    return format_names[static_cast<std::size_t>(format)];
}

std::string_view format_extension(ReportFormat format) {
    return format_extensions[static_cast<std::size_t>(format)];
}

std::string format_label(ReportFormat format) {
    switch (format) {
        case ReportFormat::pdf:
            return i18n::render("report.format.pdf", "PDF");
        case ReportFormat::docx:
            return i18n::render("report.format.docx", "Word document");
        // Markdown shares the final return, so every path through the function yields a label.
        case ReportFormat::markdown:
            break;
    }
    return i18n::render("report.format.markdown", "Markdown");
}

std::string ReportError::display() const {
    return i18n::render("report.error", "report rendering failed: {detail}",
                        {{"detail", i18n::Arg::from(detail)}});
}

}  // namespace sorvelt::report

namespace sorvelt::json {

Value Codec<report::ReportFormat>::write(report::ReportFormat format) {
    return Value(report::format_name(format));
}

Result<report::ReportFormat> Codec<report::ReportFormat>::read(const Value& v) {
    auto index = read_variant(v, "format", report::format_names);
    if (!index) return std::unexpected(index.error());
    // The index is a position in format_names: "docx" gives 1, which is ReportFormat::docx.
    return static_cast<report::ReportFormat>(*index);
}

}  // namespace sorvelt::json
