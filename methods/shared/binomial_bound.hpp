#pragma once
// Upper bounds on the power of the exact binomial tests of binomial::Region,
// which prove where an exhaustive size search may start
// (proven_scan_start.hpp): no size whose bound misses the target can reach
// it, however the exact power saw-tooths.
//
// The bound of a one-sided region at level α on n trials is the power of the
// most powerful test of p₀ against p₁ at that level (Neyman–Pearson's,
// randomised at its critical count): every test whose size is at most α has
// no more power at p₁, and it does not fall as n grows, since the test on
// n + 1 trials may ignore the last. A two-sided region spends α/2 on each
// tail: its tail on p₁'s side is such a test at α/2, and its other tail, a
// count L below n·p₀ (the null median, beyond α/2 of mass) whose null tail is
// within α/2, holds under p₁ at most (α/2)·LR(n·p₀) = (α/2)·exp(−n·KL(p₀‖p₁))
// (the likelihood ratio rises toward p₁'s side), which falls as n grows.
//
// Accuracy: the bound is computed from the same critical counts and tails
// as the exact power (binomial_region.hpp), so at a size it is at least the
// power computed there; between sizes it rests on the two monotonicities,
// within rounding far below scan_start::bound_margin.

#include <cstdint>

namespace sorvelt::binomial {

// The power at p₁ of the most powerful test of p₀ at `level` on n trials, in
// p₁'s direction (the upper tail when p₁ ≥ p₀), capped at 1.
double most_powerful(std::uint64_t n, double p0, double p1, double level);

// level·exp(−n·KL(p₀‖p₁)): at least the mass under p₁ of the tail of a
// region away from p₁ whose null mass is within level (below 1/2).
double far_tail_bound(std::uint64_t n, double p0, double p1, double level);

// The kinds of region of the exact tests on a binomial count.
enum class Tails : std::uint8_t { upper, lower, both };

// At least the power at p₁ of the region of that kind at level α (α/2 a
// tail when both) on every number of trials from a to s (1 ≤ a ≤ s), and
// not falling as s grows; the power is counted in p₁'s direction, as the
// region is chosen (upper when p₁ ≥ p₀ one-sided, lower when below).
double region_power_bound(Tails tails, std::uint64_t a, std::uint64_t s, double p0, double p1,
                          double alpha);

}  // namespace sorvelt::binomial
