#pragma once
// The design curve of a report drawn as one self-contained SVG document of
// 640 x 400 user units: grid, tick labels, axes, the target line, the curve,
// the operating point and its label, and the axis titles. The Typst writer
// embeds it as "curve.svg", the Word writer rasterises it, the Markdown
// writer hands it back as a file of its own.
//
// Plot area: x from 62 to 620, y from 18 (top) to 348 (bottom). The size axis
// runs from the first point's n to the last's, logarithmic when the first is
// positive and the ratio exceeds 100; the value axis from 0 to 1 for power
// and assurance, and to 1.06 times the largest value for a half-width.

#include <string>
#include <string_view>
#include <vector>

#include "core/values/design_curve.hpp"

namespace sorvelt::report::svg {

// How the curve maps onto the plot, and where its ticks stand.
struct Scale {
    double xmin = 0.0;
    double xmax = 1.0;
    double span = 1.0;  // xmax - xmin, at least 1
    bool logarithmic = false;
    double ymax = 1.0;
    std::vector<double> x_ticks;  // before labels that repeat are skipped
    std::vector<double> y_ticks;  // from 0 upwards

    double x(double n) const;
    double y(double value) const;
};

Scale scale(const DesignCurve& curve);

// The SVG document, its texts in the calling thread's language.
std::string design_curve_svg(const DesignCurve& curve);

// Text for SVG character data and attribute values: XML-safe characters
// (xml_characters), then "&", "<", ">" and the double quote as entities;
// apostrophes are left as they are.
std::string xml_escape(std::string_view text);

}  // namespace sorvelt::report::svg
