#include "report/design_curve_svg.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/i18n/format_num.hpp"
#include "core/i18n/render.hpp"
#include "report/labels.hpp"
#include "report/xml_text.hpp"

namespace sorvelt::report::svg {
namespace {

constexpr double left = 62.0;
constexpr double width = 558.0;
constexpr double top = 18.0;
constexpr double height = 330.0;
// An operating point right of this gets its label on its left.
constexpr double label_flip = 452.6;

// The number with exactly one decimal.
std::string d1(double v) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 1).ptr;
    return std::string(buffer, end);
}

bool whole(double n) {
    return std::abs(n - std::round(n)) <= 1e-9;
}

// Ticks of a logarithmic axis: 1-2-5 per decade, else 1-3, else every k-th
// power of ten, else the two ends.
std::vector<double> log_ticks(double xmin, double xmax) {
    const double lo = 0.999999999 * xmin;
    const double hi = 1.000000001 * xmax;
    const double d0 = std::pow(10.0, std::floor(std::log10(xmin)));
    const auto ticks_of = [&](std::initializer_list<double> multiples) {
        std::vector<double> out;
        for (double d = d0; d <= hi; d *= 10.0) {
            for (double m : multiples) {
                const double t = m * d;
                if (t >= lo && t <= hi) out.push_back(t);
            }
        }
        return out;
    };
    for (auto multiples : {std::initializer_list<double>{1, 2, 5}, std::initializer_list<double>{1, 3}}) {
        std::vector<double> ticks = ticks_of(multiples);
        if (ticks.size() >= 2 && ticks.size() <= 7) return ticks;
    }
    const std::vector<double> decades = ticks_of({1});
    if (decades.size() < 2) return {xmin, xmax};
    const std::size_t k = (decades.size() + 6) / 7;
    std::vector<double> out;
    for (std::size_t i = 0; i < decades.size(); i += k)
        out.push_back(decades[i]);
    return out;
}

// Where the operating point's label is written: its anchor's x, its baseline
// and whether it ends at x.
struct LabelPlace {
    double x;
    double baseline;
    bool ends_at_x;
};

// Whether the segment from a to b passes through the rectangle (Liang and
// Barsky's clipping).
bool segment_meets(double x0, double y0, double x1, double y1, double ax, double ay, double bx,
                   double by) {
    double t0 = 0, t1 = 1;
    const double dx = bx - ax;
    const double dy = by - ay;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

// The label goes above the point, on its right, or on its left when the
// point is in the plot's last fifth. On a rising curve that is where the
// curve goes on, so when the curve runs through the label there, the label
// takes the first of the other three corners around the point (the other
// side above, then below on either side) that stays clear of the curve and
// within the plot's width and above its foot. A long label on a ragged
// simulated curve may find no corner clear: the four corners are then tried
// again a line further from the point, and once more; when none is clear,
// the label stays put.
LabelPlace label_place(const Scale& s, const DesignCurve& curve, double X, double Y,
                       std::string_view label) {
    // The label's box, with room to spare: 12-unit bold Libertinus averages
    // about 5 units a character over such labels, so 6 a character holds
    // them, long quantity names included, without pushing a label that
    // would fit out of the plot.
    std::size_t characters = 0;
    for (unsigned char c : label)
        characters += (c & 0xC0) != 0x80;
    const double length = 6.0 * static_cast<double>(characters);
    const auto clear = [&](const LabelPlace& p) {
        const double x0 = p.ends_at_x ? p.x - length : p.x;
        const double x1 = x0 + length;
        const double y0 = p.baseline - 12;
        const double y1 = p.baseline + 5;
        if (x0 < left || x1 > left + width || y0 < 0 || y1 > top + height) return false;
        for (std::size_t i = 1; i < curve.points.size(); ++i) {
            const CurvePoint& a = curve.points[i - 1];
            const CurvePoint& b = curve.points[i];
            if (segment_meets(x0, y0, x1, y1, s.x(a.n()), s.y(a.value()), s.x(b.n()), s.y(b.value())))
                return false;
        }
        return true;
    };
    const bool on_left = X > label_flip;
    const LabelPlace documented{on_left ? X - 10 : X + 10, Y - 8, on_left};
    constexpr double line = 14;
    for (int ring = 0; ring < 3; ++ring) {
        const double above = Y - 8 - line * ring;
        const double below = Y + 20 + line * ring;
        const LabelPlace corners[] = {{documented.x, above, on_left},
                                      {on_left ? X + 10 : X - 10, above, !on_left},
                                      {documented.x, below, on_left},
                                      {on_left ? X + 10 : X - 10, below, !on_left}};
        for (const LabelPlace& p : corners)
            if (clear(p)) return p;
    }
    return documented;
}

// In the figure's language, as the operating point's label beside it: a
// French probability tick reads "0,2".
std::string y_label(const Scale& s, CurveQuantity quantity, double v) {
    const unsigned decimals =
        quantity != CurveQuantity::half_width ? 1 : s.ymax >= 1 ? 2 : s.ymax >= 0.01 ? 4 : 6;
    return i18n::Arg::fixed(v, decimals).render(i18n::current());
}

}  // namespace

double Scale::x(double n) const {
    const double f = logarithmic ? std::log(n / xmin) / std::log(xmax / xmin) : (n - xmin) / span;
    return left + width * f;
}

double Scale::y(double value) const {
    return top + height * (1.0 - value / ymax);
}

Scale scale(const DesignCurve& curve) {
    Scale s;
    if (!curve.points.empty()) {
        s.xmin = curve.points.front().n();
        s.xmax = curve.points.back().n();
    }
    s.span = std::max(s.xmax - s.xmin, 1.0);
    s.logarithmic = s.xmin > 0 && s.xmax / s.xmin > 100;
    if (curve.quantity == CurveQuantity::half_width) {
        double m = curve.operating.value();
        for (const CurvePoint& p : curve.points)
            m = std::max(m, p.value());
        if (curve.target_value && !std::isnan(*curve.target_value)) m = std::max(m, *curve.target_value);
        s.ymax = m > 0 && std::isfinite(m) ? 1.06 * m : 1.06;
    }
    for (int i = 0; i <= 5; ++i)
        s.y_ticks.push_back(curve.quantity == CurveQuantity::half_width ? i * s.ymax / 5 : i * 0.2);
    if (s.logarithmic) {
        s.x_ticks = log_ticks(s.xmin, s.xmax);
    } else {
        const bool all_whole = std::all_of(curve.points.begin(), curve.points.end(),
                                           [](const CurvePoint& p) { return whole(p.n()); });
        for (int i = 0; i <= 5; ++i) {
            const double t = s.xmin + i * (s.xmax - s.xmin) / 5;
            s.x_ticks.push_back(all_whole ? std::round(t) : t);
        }
    }
    return s;
}

std::string xml_escape(std::string_view text) {
    const std::string clean = xml_characters(text);
    std::string out;
    out.reserve(clean.size() + 8);
    for (char c : clean) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string design_curve_svg(const DesignCurve& curve) {
    const Scale s = scale(curve);
    std::string out =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 640 400\" "
        "font-family=\"Helvetica, Arial, sans-serif\" font-size=\"12\">"
        "<rect width=\"640\" height=\"400\" fill=\"white\"/>";
    for (double v : s.y_ticks) {
        const double y = s.y(v);
        out += "<line x1=\"62\" y1=\"" + d1(y) + "\" x2=\"620.0\" y2=\"" + d1(y) +
               "\" stroke=\"#e5e5e5\"/><text x=\"54.0\" y=\"" + d1(y + 4) +
               "\" text-anchor=\"end\" fill=\"#555\">" + xml_escape(y_label(s, curve.quantity, v)) +
               "</text>";
    }
    std::vector<std::string> labels;
    for (double u : s.x_ticks) {
        std::string label = engine::format_num(u);
        if (std::find(labels.begin(), labels.end(), label) != labels.end()) continue;
        out += "<text x=\"" + d1(s.x(u)) + "\" y=\"366.0\" text-anchor=\"middle\" fill=\"#555\">" +
               xml_escape(label) + "</text>";
        labels.push_back(std::move(label));
    }
    out += "<line x1=\"62\" y1=\"18\" x2=\"62\" y2=\"348.0\" stroke=\"#333\"/>"
           "<line x1=\"62\" y1=\"348.0\" x2=\"620.0\" y2=\"348.0\" stroke=\"#333\"/>";
    if (curve.target_value && std::isfinite(*curve.target_value)) {
        const std::string y = d1(s.y(*curve.target_value));
        out += "<line x1=\"62\" y1=\"" + y + "\" x2=\"620.0\" y2=\"" + y +
               "\" stroke=\"#b91c1c\" stroke-dasharray=\"6 4\"/>";
    }
    std::string d;
    for (const CurvePoint& p : curve.points) {
        if (!d.empty()) d += " L";
        else d += "M";
        d += d1(s.x(p.n())) + " " + d1(s.y(p.value()));
    }
    out += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#1d4ed8\" stroke-width=\"2.2\"/>";

    const double X = s.x(curve.operating.n());
    const double Y = s.y(curve.operating.value());
    const std::string x = d1(X);
    const std::string y = d1(Y);
    out += "<line x1=\"" + x + "\" y1=\"" + y + "\" x2=\"" + x +
           "\" y2=\"348.0\" stroke=\"#666\" stroke-dasharray=\"3 3\"/>"
           "<line x1=\"62\" y1=\"" + y + "\" x2=\"" + x + "\" y2=\"" + y +
           "\" stroke=\"#666\" stroke-dasharray=\"3 3\"/>"
           "<circle cx=\"" + x + "\" cy=\"" + y +
           "\" r=\"5\" fill=\"#1d4ed8\" stroke=\"white\" stroke-width=\"1.5\"/>";
    const double value = curve.operating.value();
    const std::string label = i18n::render(
        "report.curve.operating-point", "n = {n}, {quantity} = {value}",
        {{"n", i18n::Arg::num(curve.operating.n())},
         {"quantity", i18n::Arg::from(sections::in_sentence(sections::quantity_title(curve)))},
         {"value", curve.quantity == CurveQuantity::half_width ? i18n::Arg::num(value)
                                                               : i18n::Arg::fixed(value, 3)}});
    const LabelPlace place = label_place(s, curve, X, Y, label);
    out += "<text x=\"" + d1(place.x) + "\" y=\"" + d1(place.baseline) +
           "\" text-anchor=\"" + (place.ends_at_x ? "end" : "start") +
           "\" fill=\"#1d4ed8\" font-weight=\"bold\">" + xml_escape(label) + "</text>";

    std::string axis = sections::head(curve.axis_label);
    if (s.logarithmic) {
        axis = i18n::render("report.curve.axis.log", "{axis}, logarithmic scale",
                            {{"axis", i18n::Arg::from(axis)}});
    }
    out += "<text x=\"341.0\" y=\"390.0\" text-anchor=\"middle\" fill=\"#333\">" + xml_escape(axis) +
           "</text>"
           "<text x=\"16\" y=\"183.0\" text-anchor=\"middle\" fill=\"#333\" "
           "transform=\"rotate(-90 16 183.0)\">" +
           xml_escape(sections::quantity_title(curve)) + "</text></svg>";
    return out;
}

}  // namespace sorvelt::report::svg
