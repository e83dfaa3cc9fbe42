#pragma once
// The critical region of an exact one-sample binomial test of p₀ at level α
// among n participants: reject when the count of responses X is at or above
// an upper critical count, at or below a lower one, or either. Each tail is
// the largest whose null mass does not exceed its level (α for a one-sided
// region, α/2 for each tail of a two-sided one, found independently), a mass
// exactly at the level included; no randomisation. The probability of the
// region under the null is the realised size of the test, under the
// anticipated proportion its power.
//
// Each search starts 16 standard deviations beyond the mean (at 0 or n for a
// level below 1e-20) and walks inward, so it adds about 16 standard
// deviations of point masses instead of n + 1; the mass beyond the start is
// below 1e-50 and is not added.
//
// Accuracy: the point masses come from dist::BinomMass, whose cancelling
// logarithms cost about (ln n!)·4e-16 relative; critical counts agree with
// R's qbinom and binom.test at every n tested up to 50,000, and region
// probabilities with pbinom within 1e-12 absolute up to 1,000 participants
// and 5e-11 at 50,000
// (methods/shared/tests/reference/binomial_region_reference.inc).

#include <cstdint>
#include <optional>

namespace sorvelt::binomial {

struct Region {
    // The largest count that rejects in the lower tail; absent when the
    // lower tail rejects nothing.
    std::optional<std::uint64_t> lower;
    // The smallest count that rejects in the upper tail; n + 1 when the upper
    // tail rejects nothing.
    std::uint64_t upper = 0;

    // The lower tail at level α, no upper part.
    static Region lower_only(std::uint64_t n, double p0, double alpha);
    // The upper tail at level α, no lower part.
    static Region upper_only(std::uint64_t n, double p0, double alpha);
    // Each tail at level α/2.
    static Region two_sided(std::uint64_t n, double p0, double alpha);

    // Whether the region has an upper part for n participants.
    bool has_upper(std::uint64_t n) const { return upper <= n; }

    // P(X ≥ upper) + P(X ≤ lower) for X ~ Bin(n, p), each term only for a
    // part that exists, capped at 1.
    double probability(std::uint64_t n, double p) const;

    bool operator==(const Region&) const = default;
};

}  // namespace sorvelt::binomial
