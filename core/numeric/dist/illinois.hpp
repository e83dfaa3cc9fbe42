#pragma once
// The Illinois variant of regula falsi, for critical values of laws whose
// derivatives are not at hand.

namespace sorvelt::dist {

// A root of the increasing function g on [lo, hi]: lo when g(lo) ≥ 0, hi when
// g(hi) ≤ 0; otherwise at most 60 false-position steps (the midpoint when the
// step leaves the open bracket), halving the stored value of the end that
// stayed put twice in a row. Returns x where g(x) = 0 exactly, else the
// midpoint once the bracket is narrower than 1e-12 or after 60 steps. A value
// that is not a number moves neither end, so every further step would repeat
// it: the midpoint is returned at once.
template <class G>
double illinois_root(double lo, double hi, G&& g) {
    double g_lo = g(lo);
    if (g_lo >= 0) return lo;
    double g_hi = g(hi);
    if (g_hi <= 0) return hi;
    enum class Moved { none, lo, hi } previous = Moved::none;
    for (int iteration = 0; iteration < 60; ++iteration) {
        if (hi - lo < 1e-12) break;
        double x = lo - (hi - lo) * g_lo / (g_hi - g_lo);
        if (!(x > lo && x < hi)) x = (lo + hi) / 2;
        const double g_x = g(x);
        if (g_x == 0) return x;
        if (g_x > 0) {
            hi = x;
            g_hi = g_x;
            if (previous == Moved::hi) g_lo /= 2;
            previous = Moved::hi;
        } else if (g_x < 0) {
            lo = x;
            g_lo = g_x;
            if (previous == Moved::lo) g_hi /= 2;
            previous = Moved::lo;
        } else {
            break;
        }
    }
    return (lo + hi) / 2;
}

}  // namespace sorvelt::dist
