#pragma once
// Safeguarded Halley steps, for the critical values whose laws give their
// first two derivatives.

#include <cmath>

namespace sorvelt::dist {

struct HalleyStep {
    double next;
    // False when the midpoint was taken instead.
    bool halley;
};

// One Halley step on g at x inside [lo, hi], whose ends the caller has moved,
// from g's slope and curvature at x; the midpoint when the step leaves the
// bracket or the slope is not positive.
inline HalleyStep halley_step(double g, double slope, double curvature, double x, double lo, double hi) {
    const double denominator = 2 * slope * slope - g * curvature;
    const double next = x - 2 * g * slope / denominator;
    if (slope > 0 && denominator > 0 && next > lo && next < hi) return {next, true};
    return {(lo + hi) / 2, false};
}

// A law's value and its first two derivatives at a point.
struct HalleyPoint {
    double value;
    double slope;
    double curvature;
};

// Up to `steps` Halley steps towards law(x).value = level from x inside
// [lo, hi], each moving the end on its side of the root to x first. With
// `settle`, the steps end after a Halley step under 1e-5·x, since the next
// would be about 1e-14·x, or once the bracket is narrower than 1e-12. Returns
// the last point reached, x itself where the law meets the level exactly.
template <class Law>
double halley_steps(Law&& law, double level, double x, double lo, double hi, int steps, bool settle) {
    for (int step = 0; step < steps; ++step) {
        const HalleyPoint at = law(x);
        const double g = at.value - level;
        if (g == 0) break;
        (g > 0 ? hi : lo) = x;
        const HalleyStep taken = halley_step(g, at.slope, at.curvature, x, lo, hi);
        const bool settled =
            settle && ((taken.halley && std::fabs(taken.next - x) < 1e-5 * x) || hi - lo < 1e-12);
        x = taken.next;
        if (settled) break;
    }
    return x;
}

}  // namespace sorvelt::dist
