#pragma once
// The largest critical count whose rejection probability stays within the
// type II error, for the exact stage searches: the probability only grows
// with the count, so a bisection finds it; searched from a bound that the
// previous, tighter rule already gave, a gallop down from it usually needs
// two or three evaluations where a bisection over the whole range needs
// nine.

#include <algorithm>
#include <cstdint>

namespace sorvelt::phase2 {

// The largest r in [lo, top] with within(r), given within(lo) and that
// within is true up to some count and false above it.
template <class Within>
std::int64_t largest_within(std::int64_t lo, std::int64_t top, const Within& within) {
    if (top <= lo || within(top)) return std::max(lo, top);
    // top fails: walk down by doubling steps to a count that passes.
    std::int64_t fails = top;
    for (std::int64_t step = 1; fails - step > lo; step *= 2) {
        if (within(fails - step)) {
            lo = fails - step;
            break;
        }
        fails -= step;
    }
    std::int64_t hi = fails - 1;
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo + 1) / 2;
        if (within(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

}  // namespace sorvelt::phase2
