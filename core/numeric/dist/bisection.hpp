#pragma once
// The fixed-length bisections of the quantile functions.

namespace sorvelt::dist {

// Runs `steps` halvings of [lo, hi] — below(mid) moves lo to mid, otherwise hi
// moves — and returns (lo + hi)/2. Once the bracket is down to adjacent
// doubles, the midpoint rounds onto an end; when a halving already put that
// end there, every remaining halving would evaluate the same point and change
// nothing, so the loop ends with the result that all the steps give.
template <class Below>
double bisect(double lo, double hi, int steps, Below&& below) {
    bool lo_moved = false;
    bool hi_moved = false;
    for (int step = 0; step < steps; ++step) {
        const double mid = (lo + hi) / 2;
        if ((mid == lo && lo_moved) || (mid == hi && hi_moved)) break;
        if (below(mid)) {
            lo = mid;
            lo_moved = true;
        } else {
            hi = mid;
            hi_moved = true;
        }
    }
    return (lo + hi) / 2;
}

// bisect() for a `below` that is monotone, true under its root and false
// above, and already asked at two points: below(known_below) was true and
// below(known_above) false. A midpoint at or under known_below is below and
// one at or over known_above is not, so only the midpoints between the two are
// asked, and the result is the double that bisect() gives.
template <class Below>
double bisect_between(double lo, double hi, int steps, double known_below, double known_above, Below&& below) {
    return bisect(lo, hi, steps, [&](double mid) {
        if (mid <= known_below) return true;
        if (mid >= known_above) return false;
        return below(mid);
    });
}

}  // namespace sorvelt::dist
