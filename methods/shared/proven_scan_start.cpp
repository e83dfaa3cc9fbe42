#include "methods/shared/proven_scan_start.hpp"

#include <algorithm>

namespace sorvelt::scan_start {
namespace {

// The largest s in [a, last] whose bound(a, s) is below goal, given that a's
// is; from the guess outward by doubling steps, then by halving.
std::int64_t last_excluded(std::int64_t a, std::int64_t last, std::int64_t guess, double goal,
                           const Bound& bound) {
    const auto excluded = [&](std::int64_t s) { return bound(a, s) < goal; };
    std::int64_t lo = a;  // excluded
    std::int64_t hi = 0;  // not excluded, once found
    const std::int64_t start = std::clamp(guess, a, last);
    if (start > a && !excluded(start)) {
        hi = start;
        for (std::int64_t step = std::max<std::int64_t>(1, (start - a) / 64);;) {
            const std::int64_t probe = std::max(a, hi - step);
            if (probe == a) break;
            if (excluded(probe)) {
                lo = probe;
                break;
            }
            hi = probe;
            step *= 2;
        }
    } else {
        lo = start;
        for (std::int64_t step = std::max<std::int64_t>(1, start / 64);;) {
            if (lo == last) return last;
            const std::int64_t probe = std::min(last, lo + step);
            if (!excluded(probe)) {
                hi = probe;
                break;
            }
            lo = probe;
            step *= 2;
        }
    }
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        (excluded(mid) ? lo : hi) = mid;
    }
    return lo;
}

}  // namespace

std::int64_t proven(std::int64_t first, std::int64_t last, std::int64_t guess, double target,
                    const Bound& bound, int max_rounds) {
    const double goal = target - bound_margin;
    std::int64_t a = first;
    // A round that excludes nothing more (the falling part no smaller at a
    // than it was) ends at its first evaluation.
    for (int round = 0; round < max_rounds && a <= last; ++round) {
        if (!(bound(a, a) < goal)) return a;
        a = last_excluded(a, last, guess, goal, bound) + 1;
    }
    return a;
}

}  // namespace sorvelt::scan_start
