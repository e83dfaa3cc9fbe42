#pragma once
// The Markdown of a report: common Markdown only (ATX headings, emphasis,
// code spans, pipe tables, bullet and ordered lists, one image link). The
// figure is not embedded: given a figure file name, the text links to it and
// the caller writes the SVG beside the Markdown file. The writer cannot fail.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/document.hpp"

namespace sorvelt::report::markdown {

// The whole document; figures are linked under figure_file, or left out
// when there is none. The method line's label is rendered in the calling
// thread's language.
std::string document(const std::vector<Block>& blocks,
                     const std::optional<std::string>& figure_file);

// The printable text (printable_text.hpp) with a backslash before each of
// # * < > [ \ ] _ ` | & ~: the ampersand so that a typed "&amp;" is not read
// as an entity, the tilde so that "~~x~~" strikes nothing through and a
// leading "~~~" opens no code fence.
std::string esc(std::string_view text);

// The inlines on one line: runs concatenated, then every run of white space
// collapsed to one space and none left at either end.
std::string inline_line(const Inlines& inlines);

// "| a | b |": each cell converted (a pipe in code escaped as well), the row
// completed with empty cells or cut to the column count.
std::string table_row(std::size_t columns, const Row& cells);

// The link destination of a file name, as a relative address that names
// that file: every ASCII character but letters, digits and "-._~"
// percent-encoded, so that no name ends the link early, is read as a query
// ("?"), a fragment ("#"), a scheme ("c:"), an entity ("&amp;") or a
// backslash escape; other characters (UTF-8) are kept.
std::string link_target(std::string_view file);

}  // namespace sorvelt::report::markdown
