#pragma once
// The Typst markup of a report: a fixed preamble (page and its numbers,
// fonts, headings kept with what follows, rows kept whole) and one fragment
// per block, a figure kept in one piece with its heading and its note. The markup is the main file
// "report.typ" of the typesetting world and the figure's SVG text its file
// "curve.svg".

#include <optional>
#include <string>
#include <vector>

#include "report/document.hpp"

namespace sorvelt::report::typst_source {

struct Markup {
    std::string text;
    // The SVG of the last figure of the document, if it has one.
    std::optional<std::string> figure;
};

// The markup of the whole document; the method line's label is rendered in
// the calling thread's language.
Markup source(const std::vector<Block>& blocks);

// The markup of inline runs, concatenated without separator.
std::string inline_markup(const Inlines& inlines);

}  // namespace sorvelt::report::typst_source
