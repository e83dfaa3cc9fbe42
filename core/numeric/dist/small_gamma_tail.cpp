// The gamma law's lower tail far below its mode, by the logarithm of its series.
#include "core/numeric/dist/small_gamma_tail.hpp"

#include <cmath>
#include <cstdint>

#include "core/numeric/dist/ln_gamma.hpp"

namespace sorvelt::dist::detail {

namespace {

// S − 1 of the series, where S − 1 < y/a; the loop ends at rounding or,
// for a y near a + 1 that only a misuse brings, after a thousand terms.
double series_excess(double a, double y) {
    double term = 1;
    double sum = 0;
    for (std::uint32_t k = 1; k <= 1000; ++k) {
        term *= y / (a + k);
        sum += term;
        if (!(term >= sum * 1e-17)) break;
    }
    return sum;
}

struct LowerTail {
    double ln_p;
    double excess;
};

LowerTail lower_tail(double a, double t) {
    const double y = std::exp(t);
    const double excess = series_excess(a, y);
    return {a * t - y - ln_gamma_1p(a) + std::log1p(excess), excess};
}

}  // namespace

double ln_gamma_lower_at_log(double a, double t) {
    return lower_tail(a, t).ln_p;
}

double ln_gamma_small_quantile(double a, double ln_p) {
    double t = (ln_p + ln_gamma_1p(a)) / a;
    for (int step = 0; step < 60; ++step) {
        const LowerTail here = lower_tail(a, t);
        // Newton's step: the slope of ln P in t is a/S.
        const double change = (here.ln_p - ln_p) * (1 + here.excess) / a;
        t -= change;
        if (!(std::fabs(change) > 0x1p-52 * std::fabs(t))) break;
    }
    return t;
}

}  // namespace sorvelt::dist::detail
