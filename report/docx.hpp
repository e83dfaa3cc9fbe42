#pragma once
// The Word report: an Office Open XML (WordprocessingML) package written
// directly as a ZIP archive of a few XML parts, from fixed templates and the
// document model, with the design curve as a PNG and "page / pages" at the
// foot of every page. Equal reports give equal files: every entry is
// deflated at level 6 and dated 1980-01-01 00:00:00.

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "report/document.hpp"
#include "report/report_format.hpp"

namespace sorvelt::report::docx {

// The package's bytes; the title goes into its document properties. Fails
// when the figure cannot be drawn or the ZIP writer fails ("the Word file
// could not be written: {e}").
std::expected<std::string, ReportError> render(const std::vector<Block>& blocks,
                                               std::string_view title);

// Text for WordprocessingML text and attribute values: XML-safe characters
// (xml_characters) with the double quote, ampersand, apostrophe, less-than
// and greater-than signs as entities.
std::string xml(std::string_view text);

// The widths of a table's columns in twips, against 9638 twips of text width.
std::vector<std::uint32_t> column_widths(const std::vector<Width>& widths);

}  // namespace sorvelt::report::docx
