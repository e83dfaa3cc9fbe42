#pragma once
// Where the engine's exhaustive upward scan for a power may start
// (Method::scan_start), from a bound the method proves on its own power.
//
// The method supplies bound(a, s): a number at least the power it would
// compute at every whole size in [a, s], that does not fall as s grows (a
// sum of a part rising with the size, such as the power of the most
// powerful test at the level, and a part falling with it, taken at a, such
// as a bound on the tail in the wrong direction). Sizes whose bound is below
// the target by more than `bound_margin` cannot reach it, whatever the
// saw-tooth of the exact power in between.
//
// From `first`: find the largest s with bound(a, s) below the target less
// the margin (from the guess, the size the method's normal approximation
// gives, stepping away from it by doubling steps, then halving), so every
// size in [a, s] is excluded; then a = s + 1, and again, as long as the
// falling part shrinks, at most `max_rounds` times (eight unless the method
// says otherwise). The answer is the last a: every size from `first` up to
// it but not it is excluded. About a dozen bound evaluations a round.

#include <cstdint>
#include <functional>

namespace sorvelt::scan_start {

// Far above the rounding of the powers and bounds compared (below 1e-9 up to
// 50,000 trials), far below the saw-tooth's teeth: a size whose bound is
// within it of the target is scanned.
inline constexpr double bound_margin = 1e-7;

using Bound = std::function<double(std::int64_t a, std::int64_t s)>;

// The smallest size from `first` up to `last` + 1 that the bound does not
// exclude; `guess` (clamped into [first, last]) is where the search for the
// excluded range's end begins.
std::int64_t proven(std::int64_t first, std::int64_t last, std::int64_t guess, double target,
                    const Bound& bound, int max_rounds = 8);

}  // namespace sorvelt::scan_start
