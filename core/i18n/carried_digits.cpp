#include "core/i18n/carried_digits.hpp"

#include <charconv>
#include <cmath>

namespace sorvelt::i18n {
namespace {

// x rounded to `significant` digits (1 to 17), read back as a double.
double rounded(double x, int significant) {
    char text[40];
    const auto written =
        std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, significant - 1);
    double y = x;
    std::from_chars(text, written.ptr, y);
    return y;
}

}  // namespace

double shortest_within(double x, double relative) {
    if (!std::isfinite(x) || x == 0) return x;
    const double reach = std::fabs(relative * x);
    for (int significant = 1; significant < 17; ++significant) {
        const double y = rounded(x, significant);
        if (std::fabs(y - x) <= reach) return y;
    }
    return x;
}

bool shown_above(double x, double level) {
    return shortest_within(x, conversion_rounding) > shortest_within(level, conversion_rounding);
}

double shortest_between(double a, double b) {
    const double lo = std::fmin(a, b);
    const double hi = std::fmax(a, b);
    if (!std::isfinite(lo) || !std::isfinite(hi)) return a;
    if (lo <= 0 && hi >= 0) return 0.0;
    const double mid = lo + (hi - lo) / 2;
    for (int significant = 1; significant < 17; ++significant) {
        const double y = rounded(mid, significant);
        if (y >= lo && y <= hi) return y;
    }
    return mid;
}

double apart_from(double x, double other) {
    if (!std::isfinite(x) || !std::isfinite(other) || x == other) return x;
    // The fewest digits that round x by less than it lies from other, which
    // keeps it on its own side, off other, and closer to x than other is.
    // Its own side is not enough: rounded to one digit, a power of
    // 0.02500002 is 0.03, above a target of 0.02500001 but far from the
    // power, and one of 0.02499999 is 0.02 below a target of 0.025.
    const double gap = std::fabs(x - other);
    for (int significant = 1; significant < 17; ++significant) {
        const double y = rounded(x, significant);
        if (std::fabs(y - x) < gap) return y;
    }
    return x;
}

}  // namespace sorvelt::i18n
