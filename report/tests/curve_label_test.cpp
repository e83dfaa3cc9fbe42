// The answer's label on the report's curve, read back from the PDF as a
// reader sees it: pdftotext gives the boxes of the label's words and of the
// axes' end ticks, the ticks place the curve on the page, and no stretch of
// the curve may run through the label, on rising power curves and a falling
// half-width curve with their answers left, in the middle and right.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "report/design_curve_svg.hpp"
#include "report/render.hpp"
#include "report/tests/tools.hpp"

namespace sorvelt::report {
namespace {

using testing::Box;
using Word = testing::PdfWord;

// Whether the segment from a to b passes through the box, walked in steps
// of a tenth of a point.
bool crosses(const Box& box, double ax, double ay, double bx, double by) {
    const int steps = 1 + static_cast<int>(std::hypot(bx - ax, by - ay) * 10);
    for (int i = 0; i <= steps; ++i) {
        const double x = ax + (bx - ax) * i / steps;
        const double y = ay + (by - ay) * i / steps;
        if (x >= box.x0 && x <= box.x1 && y >= box.y0 && y <= box.y1) return true;
    }
    return false;
}

double normal_cdf(double z) {
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

struct Case {
    const char* name;
    CurveQuantity quantity;
    double from, to, step, answer;
    // The result's own name of its probability, as a dose-finding method
    // gives it, and the ragged rise of a simulated curve.
    const char* named = "";
    double jitter = 0;
};

DesignCurve curve_of(const Case& c) {
    // A pooled t test of a standardised difference of 0.5, by its normal
    // approximation, or the half-width of a 95% interval for an SD of 10.
    const auto value = [&](double n) {
        return c.quantity == CurveQuantity::power
                   ? normal_cdf(0.5 * std::sqrt(n / 2) - 1.959964) + c.jitter * std::sin(1.7 * n)
                   : 1.959964 * 10 * std::sqrt(2 / n);
    };
    DesignCurve curve;
    curve.axis_id = "participants_per_arm";
    curve.axis_label = "Participants per arm";
    curve.quantity = c.quantity;
    curve.quantity_label = c.named;
    for (double n = c.from; n <= c.to + 1e-9; n += c.step)
        curve.points.push_back(*CurvePoint::make(n, value(n)));
    curve.operating = *CurvePoint::make(c.answer, value(c.answer));
    if (c.quantity == CurveQuantity::power) curve.target_value = value(c.answer);
    return curve;
}

const Word* find(const std::vector<Word>& words, std::string_view text, const Word* below = nullptr) {
    for (const Word& w : words)
        if (w.text == text && (below == nullptr || w.box.y0 > below->box.y1)) return &w;
    return nullptr;
}

TEST(CurveLabel, TheAnswersLabelIsClearOfTheCurveInThePdf) {
    const Case cases[] = {
        {"rising, answer in the middle", CurveQuantity::power, 12, 128, 4, 64},
        {"rising, answer near the left", CurveQuantity::power, 10, 300, 10, 40},
        {"rising, answer near the right", CurveQuantity::power, 10, 100, 3, 91},
        {"falling half-width", CurveQuantity::half_width, 10, 200, 5, 50},
        {"simulated, ragged, with a long name", CurveQuantity::power, 6, 62, 1, 31,
         "Probability of correct selection", 0.03},
        {"simulated, ragged, with a long name, answer to the right", CurveQuantity::power, 6, 62, 1,
         50, "Probability of correct selection", 0.03},
    };
    testing::ScratchFolder scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportInput in;
        in.title = "Curve";
        in.method_title = "Two-sample t test (pooled variance)";
        in.narrative = "A two-arm trial.";
        in.curve = curve_of(c);
        ReportOptions options;
        auto pdf = render(in, options, ReportFormat::pdf);
        ASSERT_TRUE(pdf.has_value()) << pdf.error().detail;
        const std::vector<Word> words = testing::pdf_words(scratch.write("curve.pdf", pdf->bytes));

        // The label's words, in a row.
        const std::string n = engine::format_num(c.answer);
        std::size_t at = 0;
        while (at + 2 < words.size() &&
               !(words[at].text == "n" && words[at + 1].text == "=" && words[at + 2].text == n + ","))
            ++at;
        ASSERT_LT(at + 5, words.size()) << "no label of the answer " << n;
        // Up to the value after the second "=".
        std::size_t end = at + 3;
        while (end < words.size() && words[end].text != "=")
            ++end;
        ASSERT_LT(end + 1, words.size()) << "the label of the answer " << n << " has no value";
        std::string shown;
        for (std::size_t i = at; i <= end + 1; ++i)
            shown += (shown.empty() ? "" : " ") + words[i].text;
        // The label names the quantity as the result does.
        const std::string quantity = *c.named ? "probability of correct selection"
                                     : c.quantity == CurveQuantity::power ? "power"
                                                                          : "half-width";
        EXPECT_NE(shown.find(", " + quantity + " = "), std::string::npos) << shown;
        Box label = words[at].box;
        for (std::size_t i = at; i <= end + 1; ++i) {
            label.x0 = std::min(label.x0, words[i].box.x0);
            label.y0 = std::min(label.y0, words[i].box.y0);
            label.x1 = std::max(label.x1, words[i].box.x1);
            label.y1 = std::max(label.y1, words[i].box.y1);
        }

        // The page's scale, from the labels of the axes' end ticks.
        const svg::Scale s = svg::scale(*in.curve);
        const auto tick_text = [&](double v) {
            const int decimals = c.quantity == CurveQuantity::power ? 1 : s.ymax >= 1 ? 2 : 4;
            char text[32];
            std::snprintf(text, sizeof text, "%.*f", decimals, v);
            return std::string(text);
        };
        const Word* bottom = find(words, tick_text(0));
        ASSERT_NE(bottom, nullptr);
        const std::string top_text = tick_text(s.y_ticks.back());
        const Word* top = find(words, top_text);
        const Word* first = find(words, engine::format_num(s.x_ticks.front()), bottom);
        const Word* last = find(words, engine::format_num(s.x_ticks.back()), bottom);
        ASSERT_TRUE(top && first && last);
        const auto page_x = [&](double x) {
            const double a = s.x(s.x_ticks.front()), b = s.x(s.x_ticks.back());
            return first->box.cx() + (x - a) * (last->box.cx() - first->box.cx()) / (b - a);
        };
        const auto page_y = [&](double y) {
            const double a = s.y(0), b = s.y(s.y_ticks.back());
            return bottom->box.cy() + (y - a) * (top->box.cy() - bottom->box.cy()) / (b - a);
        };
        const std::vector<CurvePoint>& points = in.curve->points;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const double ax = page_x(s.x(points[i - 1].n())), ay = page_y(s.y(points[i - 1].value()));
            const double bx = page_x(s.x(points[i].n())), by = page_y(s.y(points[i].value()));
            EXPECT_FALSE(crosses(label, ax, ay, bx, by))
                << "the curve from n = " << points[i - 1].n() << " to " << points[i].n()
                << " runs through the label at x " << label.x0 << "–" << label.x1 << ", y "
                << label.y0 << "–" << label.y1;
        }
    }
}

}  // namespace
}  // namespace sorvelt::report
