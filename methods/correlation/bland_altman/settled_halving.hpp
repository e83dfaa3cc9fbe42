#pragma once
// The halving that finds Shieh's constant and the tolerance factor, and the
// points that let it decide most of its midpoints without an integral.
//
// Each search halves a bracket down to adjacent doubles, one 512-point
// integral per midpoint. Only the midpoints near the root are in doubt: a
// Newton search from the large-sample value finds the root to a few doubles,
// and a point either side where the computed function misses the level by a
// margin settles every midpoint beyond it. The margin is twice the error the
// integral can carry (the chi-square law's stated error, the roundings of
// the rule's products and of its sum), so that no two computed values beyond
// a settled point can fall on opposite sides of the level, the exact rule
// rising or falling strictly: the halving takes exactly the steps, and
// returns exactly the double, it takes evaluating every midpoint.

#include <algorithm>
#include <cmath>

namespace sorvelt::correlation::bland_altman::detail {

// At most this many halvings of a bracket; a halving whose midpoint does not
// fall strictly inside the bracket ends it earlier.
inline constexpr int max_halvings = 80;

// The midpoint of [lo, hi] after halving towards the root: below(x) is true
// when x lies below the root.
template <class Below>
double halve(double lo, double hi, const Below& below) {
    for (int step = 0; step < max_halvings; ++step) {
        const double mid = (lo + hi) / 2;
        if (!(lo < mid && mid < hi)) break;
        if (below(mid))
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2;
}

// Points either side of the root beyond which the computed function is known
// to stay on that side of the level; ±∞ where none was found.
struct Settled {
    double below = -INFINITY;
    double above = INFINITY;

    // Whether x is settled, and then on which side.
    bool settles(double x) const { return x <= below || x >= above; }
    bool settled_below(double x) const { return x <= below; }
};

// gap(x): the computed function minus the level, rising through the root
// for x in (lowest, highest); slope(x): its derivative, to the accuracy a
// Newton step needs; error: a bound on how far the computed gap can stray
// from the exact rule's near the root. Newton's method from the seed (at
// most 12 steps, each kept within a factor 2 of its start and every point
// inside the range) stops once the error
// it predicts for its next point, the last step squared over the one before,
// is a small part of the reach: 1.5 margins (twice the error) over the slope,
// plus twice that prediction. The points a reach either side of that next
// point are kept where the gap there passes the margin; a side that does not
// settle is left open, and so is every side when the steps fail.
template <class Gap, class Slope>
Settled settle(const Gap& gap, const Slope& slope, double error, double seed, double lowest,
               double highest) {
    const auto inside = [&](double x) { return std::isfinite(x) && x > lowest && x < highest; };
    const double margin = 2 * error;
    double x = seed;
    double last_step = INFINITY;
    for (int step = 0; step < 12; ++step) {
        if (!inside(x)) return {};
        const double g = gap(x);
        const double s = slope(x);
        if (!(std::isfinite(g) && s > 0 && std::isfinite(s))) return {};
        const double next = std::clamp(x - g / s, x / 2, 2 * x);
        const double change = x - next;
        const double predicted = change * change / std::fabs(last_step);
        const double reach = 1.5 * margin / s + 2 * predicted;
        if (std::isfinite(last_step) && predicted <= 0.25 * reach) {
            Settled settled;
            const double below = next - reach;
            if (inside(below) && gap(below) < -margin) settled.below = below;
            const double above = next + reach;
            if (inside(above) && gap(above) > margin) settled.above = above;
            return settled;
        }
        last_step = change;
        x = next;
    }
    return {};
}

}  // namespace sorvelt::correlation::bland_altman::detail
