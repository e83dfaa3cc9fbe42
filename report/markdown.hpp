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
// # * < > [ \ ] _ ` | &, the last so that a typed "&amp;" is not read as an
// entity.
std::string esc(std::string_view text);

// The inlines on one line: runs concatenated, then every run of white space
// collapsed to one space and none left at either end.
std::string inline_line(const Inlines& inlines);

// "| a | b |": each cell converted, the row completed with empty cells or cut
// to the column count.
std::string table_row(std::size_t columns, const Row& cells);

// The link destination of a file name: spaces, "(", ")", "<", ">" and "%"
// percent-encoded, so that no name can end the link early.
std::string link_target(std::string_view file);

}  // namespace sorvelt::report::markdown
