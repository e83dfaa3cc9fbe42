// The design-curve figure: its scale and ticks on the documented examples,
// the operating point's label, escaping, and the document read back by an
// XML parser.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/i18n/catalogue.hpp"
#include "report/design_curve_svg.hpp"
#include "report/tests/xml_reading.hpp"

namespace sorvelt::report {
namespace {

using testing::XmlElement;

// Builds a curve with no quantity_label, so the figure has to name the quantity itself. The
// results of CurvePoint::make are dereferenced unchecked, so a case may pass only sizes and values
// that make accepts.
DesignCurve curve(CurveQuantity quantity, std::vector<std::pair<double, double>> points,
                  std::pair<double, double> operating, std::optional<double> target = {}) {
    DesignCurve c;
    c.axis_id = "n";
    c.axis_label = "Sample size per group (n)";
    c.quantity = quantity;
    for (auto [n, v] : points)
        c.points.push_back(*CurvePoint::make(n, v));
    c.operating = *CurvePoint::make(operating.first, operating.second);
    c.target_value = target;
    return c;
}

// The texts of the figure, read back by libxml2.
std::vector<XmlElement> texts(const std::string& svg) {
    // Parsing doubles as the check that the figure is well-formed XML. A function that returns a
    // value cannot use ASSERT, so a parse failure is recorded here and an empty list goes back,
    // which then fails the callers' comparisons too.
    std::string error;
    const auto elements = testing::xml_elements(svg, "text", &error);
    EXPECT_TRUE(elements.has_value()) << error << "\n" << svg;
    return elements.value_or(std::vector<XmlElement>{});
}

// Picks a row of labels by its baseline: 366.0 holds the horizontal tick labels and 390.0 the axis
// title. The attribute is compared as text, so y must be written exactly as the figure prints it,
// with one decimal. Labels keep document order.
std::vector<std::string> labels_at_y(const std::vector<XmlElement>& elements, std::string_view y) {
    std::vector<std::string> out;
    for (const XmlElement& e : elements)
        if (e.attribute("y") == y) out.push_back(e.text);
    return out;
}

TEST(DesignCurveSvg, APowerCurveOverWholeSizes) {
    // The sizes span a ratio of 20, which stays on a linear axis. The plot runs from x = 62 to 620
    // and from y = 348 up to 18, so n maps to 62 + 558 (n - 10) / 190 and a power p to 348 - 330
    // p.
    const DesignCurve c = curve(CurveQuantity::power, {{10, 0.1}, {105, 0.7}, {200, 0.95}}, {64, 0.8}, 0.8);
    const std::string svg = svg::design_curve_svg(c);
    EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 640 400\" "
                                "font-family=\"Helvetica, Arial, sans-serif\" font-size=\"12\">"
                                "<rect width=\"640\" height=\"400\" fill=\"white\"/>"
                                "<line x1=\"62\" y1=\"348.0\" x2=\"620.0\" y2=\"348.0\" stroke=\"#e5e5e5\"/>"
                                "<text x=\"54.0\" y=\"352.0\" text-anchor=\"end\" fill=\"#555\">0.0</text>"));
    const std::vector<XmlElement> t = texts(svg);
    std::vector<std::string> vertical;
    for (const XmlElement& e : t)
        if (e.attribute("x") == "54.0") vertical.push_back(e.text);
    // A power axis runs from 0 to 1 in fifths whatever the data reach; the largest value here is
    // 0.95.
    EXPECT_EQ(vertical, (std::vector<std::string>{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}));
    // Linear ticks cut the range into five equal steps: 190 / 5 = 38.
    EXPECT_EQ(labels_at_y(t, "366.0"),
              (std::vector<std::string>{"10", "48", "86", "124", "162", "200"}));
    // The target line, the path and the operating point with its label.
    EXPECT_NE(svg.find("<line x1=\"62\" y1=\"84.0\" x2=\"620.0\" y2=\"84.0\" stroke=\"#b91c1c\" "
                       "stroke-dasharray=\"6 4\"/>"),
              std::string::npos);
    // Worked from the scale: n = 105 is halfway, 62 + 279 = 341, and its power 0.7 gives 348 - 231
    // = 117.
    EXPECT_NE(svg.find("<path d=\"M62.0 315.0 L341.0 117.0 L620.0 34.5\" fill=\"none\" "
                       "stroke=\"#1d4ed8\" stroke-width=\"2.2\"/>"),
              std::string::npos);
    // n = 64 lies at 62 + 558 × 54 / 190 = 220.6, and its power 0.8 puts it on the target line at
    // 84.
    EXPECT_NE(svg.find("<circle cx=\"220.6\" cy=\"84.0\" r=\"5\""), std::string::npos);
    // The label starts 10 units right of the point and 8 above it. A power is written with three
    // decimals, trailing zeros kept.
    EXPECT_NE(svg.find("<text x=\"230.6\" y=\"76.0\" text-anchor=\"start\" fill=\"#1d4ed8\" "
                       "font-weight=\"bold\">n = 64, power = 0.800</text>"),
              std::string::npos);
    // The "(n)" that closes the axis label is dropped from the title.
    EXPECT_EQ(labels_at_y(t, "390.0"), std::vector<std::string>{"Sample size per group"});
    EXPECT_TRUE(svg.ends_with("<text x=\"16\" y=\"183.0\" text-anchor=\"middle\" fill=\"#333\" "
                              "transform=\"rotate(-90 16 183.0)\">Power</text></svg>"));
}

TEST(DesignCurveSvg, AWideRangeIsLogarithmicWithOneThreeTicks) {
    const DesignCurve c = curve(CurveQuantity::power, {{10, 0.1}, {5000, 0.99}}, {4000, 0.98});
    const svg::Scale s = svg::scale(c);
    EXPECT_TRUE(s.logarithmic);
    // From 10 to 5000 a 1-2-5 series would need nine ticks, so the sparser 1-3 series is taken,
    // with six.
    EXPECT_EQ(s.x_ticks, (std::vector<double>{10, 30, 100, 300, 1000, 3000}));
    const std::vector<XmlElement> t = texts(svg::design_curve_svg(c));
    EXPECT_EQ(labels_at_y(t, "390.0"),
              std::vector<std::string>{"Sample size per group, logarithmic scale"});
    // Right of x = 452.6 the label ends 10 units left of the point.
    const svg::Scale scale = svg::scale(c);
    // X is about 600: 62 + 558 × ln 400 / ln 500. The limit of 452.6 is 70% of the plot's width,
    // 62 + 0.7 × 558.
    const double X = scale.x(4000);
    ASSERT_GT(X, 452.6);
    bool found = false;
    for (const XmlElement& e : t) {
        // The operating point's label is the bold text; found keeps the test from passing when
        // there is none.
        if (e.attribute("font-weight") != "bold") continue;
        found = true;
        EXPECT_EQ(e.attribute("text-anchor"), "end");
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.1f", X - 10);
        EXPECT_EQ(e.attribute("x"), expected);
    }
    EXPECT_TRUE(found);
}

TEST(DesignCurveSvg, LogarithmicTicksFallBackToDecadesOrTheEnds) {
    // 1-2-5 fits: 3 to 900 gives 5, 10, 20, 50, 100, 200, 500.
    EXPECT_EQ(svg::scale(curve(CurveQuantity::power, {{3, 0.1}, {900, 0.9}}, {10, 0.5})).x_ticks,
              (std::vector<double>{5, 10, 20, 50, 100, 200, 500}));
    // Ten decades: every second power of ten.
    EXPECT_EQ(svg::scale(curve(CurveQuantity::power, {{1, 0.1}, {1e9, 0.9}}, {10, 0.5})).x_ticks,
              (std::vector<double>{1, 100, 1e4, 1e6, 1e8}));
}

TEST(DesignCurveSvg, ANarrowSpanStopsHalfwayAcross) {
    const DesignCurve c = curve(CurveQuantity::power, {{2, 0.1}, {2.5, 0.2}}, {2, 0.1});
    // The sizes differ by 0.5 only, but the span is held at 1, so n = 2.5 lands at 62 + 279 = 341
    // instead of the right edge.
    EXPECT_EQ(svg::scale(c).span, 1.0);
    EXPECT_NE(svg::design_curve_svg(c).find("d=\"M62.0 315.0 L341.0 282.0\""), std::string::npos);
}

TEST(DesignCurveSvg, AHalfWidthCurveScalesToItsLargestValue) {
    const DesignCurve c =
        curve(CurveQuantity::half_width, {{10, 0.5}, {100, 0.2}}, {50, 0.25}, 0.3);
    const svg::Scale s = svg::scale(c);
    // The largest value, 0.5, gets 6% of headroom: 0.5 × 1.06 = 0.53. The ticks below are fifths
    // of that, 0.106 apart.
    EXPECT_DOUBLE_EQ(s.ymax, 0.53);
    const std::vector<XmlElement> t = texts(svg::design_curve_svg(c));
    std::vector<std::string> vertical;
    for (const XmlElement& e : t)
        if (e.attribute("x") == "54.0") vertical.push_back(e.text);
    EXPECT_EQ(vertical, (std::vector<std::string>{"0.0000", "0.1060", "0.2120", "0.3180",
                                                   "0.4240", "0.5300"}));
    bool labelled = false;
    for (const XmlElement& e : t)
        labelled = labelled || e.text == "n = 50, half-width = 0.25";
    EXPECT_TRUE(labelled);
}

TEST(DesignCurveSvg, APrecisionIsNamedAsTheMethodNamesIt) {
    // A prediction model sized on its criteria index, not on an interval.
    DesignCurve c = curve(CurveQuantity::half_width, {{100, 2}, {400, 0.5}}, {335, 0.999354}, 1.0);
    // The given name replaces the built-in one in both places: as it stands in the axis title,
    // with a small first letter in the point's label.
    c.quantity_label = "Criteria index target";
    const std::vector<XmlElement> t = texts(svg::design_curve_svg(c));
    std::vector<std::string> all;
    for (const XmlElement& e : t) all.push_back(e.text);
    EXPECT_NE(std::ranges::find(all, "n = 335, criteria index target = 0.999354"), all.end());
    // Relies on the vertical axis title being the last text the figure writes.
    EXPECT_EQ(all.back(), "Criteria index target");
    // Leaving out the first letter catches both "Half-width" and "half-width".
    EXPECT_EQ(std::ranges::find_if(
                  all, [](const std::string& s) { return s.find("alf-width") != std::string::npos; }),
              all.end());
}

TEST(DesignCurveSvg, RepeatedTickLabelsShowOnce) {
    // Fifths of the range are 1, 1.4, 1.8, 2.2, 2.6 and 3, which round to 1, 1, 2, 2, 3, 3; a
    // label equal to an earlier one is left out.
    const DesignCurve c = curve(CurveQuantity::power, {{1, 0.1}, {3, 0.3}}, {2, 0.2});
    EXPECT_EQ(labels_at_y(texts(svg::design_curve_svg(c)), "366.0"),
              (std::vector<std::string>{"1", "2", "3"}));
}

TEST(DesignCurveSvg, FrenchLabelsAndHostileTextStayWellFormed) {
    i18n::ScopedCatalogue french(
        "report--curve--operating-point = n = { $n }, { $quantity } = { $value }\n"
        "core--curve--axis--half-width = Demi-largeur\n");
    const auto fr = i18n::scope(i18n::Lang::Fr);
    DesignCurve c = curve(CurveQuantity::half_width, {{1000, 1.5}, {2000, 1.2}}, {1500, 1.25});
    c.axis_label = "Taille <N> & \"x\" 'y'\x01\x1f\xff (N)";
    const std::vector<XmlElement> t = texts(svg::design_curve_svg(c));
    // The parser has already undone the escapes, so markup characters return as typed. The control
    // characters \x01 and \x1f are gone, the byte \xff, which is not valid UTF-8, has become
    // U+FFFD, and the closing "(N)" is dropped.
    EXPECT_EQ(labels_at_y(t, "390.0"), std::vector<std::string>{"Taille <N> & \"x\" 'y'\uFFFD"});
    std::vector<std::string> horizontal = labels_at_y(t, "366.0");
    EXPECT_EQ(horizontal.front(), "1\u202f000");
    bool labelled = false;
    for (const XmlElement& e : t)
        labelled = labelled || e.text == "n = 1\u202f500, demi-largeur = 1,25";
    EXPECT_TRUE(labelled);
    // An apostrophe needs no escape inside double-quoted attributes. Tab is a control character
    // XML 1.0 allows, so it stays, while \x0b is removed.
    EXPECT_EQ(svg::xml_escape("a&b<c>\"d\"'e'\x0b\t"), "a&amp;b&lt;c&gt;&quot;d&quot;'e'\t");
}

// A French figure writes its probability ticks as its labels write the
// answer, with a decimal comma; its half-width ticks likewise.
TEST(DesignCurveSvg, FrenchTicksTakeTheDecimalCommaOfTheirLabels) {
    const auto fr = i18n::scope(i18n::Lang::Fr);
    const auto vertical = [](const DesignCurve& c) {
        std::vector<std::string> out;
        for (const XmlElement& e : texts(svg::design_curve_svg(c)))
            if (e.attribute("x") == "54.0") out.push_back(e.text);
        return out;
    };
    // Assurance is a probability too and shares the fixed axis from 0 to 1.
    for (const CurveQuantity quantity : {CurveQuantity::power, CurveQuantity::assurance}) {
        EXPECT_EQ(vertical(curve(quantity, {{10, 0.1}, {200, 0.95}}, {64, 0.815}, 0.8)),
                  (std::vector<std::string>{"0,0", "0,2", "0,4", "0,6", "0,8", "1,0"}));
    }
    EXPECT_EQ(vertical(curve(CurveQuantity::half_width, {{10, 0.5}, {100, 0.2}}, {50, 0.25})),
              (std::vector<std::string>{"0,0000", "0,1060", "0,2120", "0,3180", "0,4240",
                                        "0,5300"}));
}

TEST(DesignCurveSvg, AnEmptyCurveIsStillADocument) {
    DesignCurve c;
    c.axis_label = "n";
    const std::vector<XmlElement> t = texts(svg::design_curve_svg(c));
    // With no points the axis still spans 1, from 0; its six ticks round to 0 and 1, each shown
    // once.
    EXPECT_EQ(labels_at_y(t, "366.0"), (std::vector<std::string>{"0", "1"}));
    EXPECT_NE(svg::design_curve_svg(c).find("<path d=\"\""), std::string::npos);
}

}  // namespace
}  // namespace sorvelt::report
