#pragma once
// The output formats of a report, and the one failure value of rendering.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/codec.hpp"

namespace sorvelt::report {

enum class ReportFormat : std::uint8_t { pdf, docx, markdown };

// The JSON name: "pdf", "docx" or "markdown".
std::string_view format_name(ReportFormat format);
// The file name extension, without its dot: "pdf", "docx" or "md".
std::string_view format_extension(ReportFormat format);
// The format's label in the calling thread's language ("PDF", "Word document",
// "Markdown"), as a save dialog names it.
std::string format_label(ReportFormat format);

// Why a report could not be rendered.
struct ReportError {
    std::string detail;

    // "report rendering failed: {detail}" in the calling thread's language.
    std::string display() const;

    bool operator==(const ReportError&) const = default;
};

}  // namespace sorvelt::report

namespace sorvelt::json {

// The bare name; any other string is refused with the three names listed.
template <>
struct Codec<report::ReportFormat> {
    static Value write(report::ReportFormat format);
    static Result<report::ReportFormat> read(const Value& v);
};

}  // namespace sorvelt::json
