#pragma once
// One safeguarded Halley step, for the critical values whose laws give their
// first two derivatives.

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

}  // namespace sorvelt::dist
