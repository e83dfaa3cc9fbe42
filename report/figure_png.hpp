#pragma once
// The design-curve figure as a PNG, for Word documents, which cannot show
// SVG: drawn by librsvg at twice its size on white, its text set only in the
// typesetter's own seventeen fonts (report/typst/fonts), never a system
// font. "serif" and "sans-serif" both mean Libertinus Serif, so the figure's
// "Helvetica, Arial, sans-serif" is drawn in Libertinus Serif, as in the PDF.

#include <expected>
#include <string>
#include <string_view>

#include "report/report_format.hpp"

namespace sorvelt::report::figure {

// The PNG bytes, 2 x ceil(width) by 2 x ceil(height) pixels of the SVG's
// size (1280 x 800 for the 640 x 400 design curve). A failure's detail is
// "the figure could not be drawn: {what}", what being the SVG parser's
// message, "empty size", "no pixmap" or the PNG writer's message.
std::expected<std::string, ReportError> png(std::string_view svg);

}  // namespace sorvelt::report::figure
