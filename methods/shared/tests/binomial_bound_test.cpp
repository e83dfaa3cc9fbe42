// The bounds on an exact binomial test's power that prove where a size
// search may start: the most powerful test's power worked by hand, the bound
// above the exact power of every region kind on every trial count and over
// every range of counts, rising with the range's end; and the search for the
// start over bounds made up for the purpose.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "methods/shared/binomial_bound.hpp"
#include "methods/shared/binomial_region.hpp"
#include "methods/shared/proven_scan_start.hpp"

namespace sorvelt::binomial {
namespace {

// Bin(10, 1/2) against p = 0.8 at 0.05: P₀(X ≥ 9) = 11/1024 and P₀(X ≥ 8) =
// 56/1024, so the test rejects 9 and 10 and rejects 8 with the chance
// γ = (0.05 − 11/1024)/(45/1024) = 0.8933…; its power is
// P(X ≥ 9) + γ·P(X = 8) = 0.3758096384 + γ·0.301989888 = 0.6455879…
// (exact rational arithmetic). Toward p = 0.2 the same by symmetry.
TEST(BinomialBound, TheMostPowerfulTestWorkedByHand) {
    const double gamma = (0.05 - 11.0 / 1024) / (45.0 / 1024);
    const double expected = 0.3758096384 + gamma * 0.301989888;
    EXPECT_NEAR(most_powerful(10, 0.5, 0.8, 0.05), expected, 1e-14);
    EXPECT_NEAR(most_powerful(10, 0.5, 0.2, 0.05), expected, 1e-14);
    // At p₁ = p₀ no test beats its level; at a level above 1 every count is
    // rejected.
    EXPECT_EQ(most_powerful(10, 0.5, 0.5, 0.05), 0.05);
    EXPECT_EQ(most_powerful(10, 0.5, 0.8, 1.5), 1.0);
}

struct Design {
    Tails tails;
    double p0, p1, alpha;
};

double exact_power(const Design& d, std::uint64_t n) {
    switch (d.tails) {
        case Tails::upper:
            return Region::upper_only(n, d.p0, d.alpha).probability(n, d.p1);
        case Tails::lower:
            return Region::lower_only(n, d.p0, d.alpha).probability(n, d.p1);
        case Tails::both:
            break;
    }
    return Region::two_sided(n, d.p0, d.alpha).probability(n, d.p1);
}

// Each region kind toward and away from p₁, a null effect, anticipated
// values of 0 and 1, near-certain accuracies and small levels.
constexpr Design designs[] = {
    {Tails::both, 0.5, 0.7, 0.05},   {Tails::both, 0.6, 0.2, 0.01},
    {Tails::both, 0.95, 0.99, 0.05}, {Tails::both, 0.5, 0.0, 0.05},
    {Tails::both, 0.3, 0.3, 0.05},   {Tails::upper, 0.7, 0.85, 0.05},
    {Tails::upper, 0.3, 0.3, 0.05},  {Tails::upper, 0.5, 1.0, 0.05},
    {Tails::upper, 0.4, 0.3, 0.1},   {Tails::lower, 0.9, 0.8, 0.05},
    {Tails::lower, 0.2, 0.35, 0.1},  {Tails::lower, 0.99, 0.9, 1e-6},
};

TEST(BinomialBound, BoundsTheExactPowerOnEveryCountOfARangeAndRisesWithItsEnd) {
    constexpr std::uint64_t largest = 400;
    for (const Design& d : designs) {
        std::vector<double> power(largest + 1);
        for (std::uint64_t n = 1; n <= largest; ++n)
            power[n] = exact_power(d, n);
        for (const std::uint64_t a : {1u, 7u, 40u, 150u}) {
            double highest = 0;
            double previous = 0;
            for (std::uint64_t s = a; s <= largest; ++s) {
                highest = std::max(highest, power[s]);
                const double bound = region_power_bound(d.tails, a, s, d.p0, d.p1, d.alpha);
                // Up to the rounding of the binomial masses, (ln n!)·4e-16
                // relative (below 1e-12 up to 400 trials), which the
                // start's margin of 1e-7 absorbs.
                ASSERT_GE(bound, highest - 1e-12) << d.p0 << " " << d.p1 << " from " << a << " to " << s;
                ASSERT_GE(bound, previous - 1e-12) << d.p0 << " " << d.p1 << " at " << s;
                previous = bound;
            }
        }
    }
}

// The most powerful test at the stratum PASS sizes to 30,180 (0.9 against
// 0.905, one-sided 0.05, 90%) first reaches 90% within 0.1% below it, and
// falls short at every smaller stratum: the start proven for it is close.
TEST(BinomialBound, TheStartProvenForALargeDesignIsCloseBelowItsSize) {
    const auto bound = [](std::int64_t a, std::int64_t s) {
        return region_power_bound(Tails::upper, static_cast<std::uint64_t>(a),
                                  static_cast<std::uint64_t>(s), 0.9, 0.905, 0.05);
    };
    const std::int64_t start = scan_start::proven(1, 50000, 29500, 0.9, bound);
    EXPECT_LE(start, 30180);
    EXPECT_GE(start, 30150);
    EXPECT_LT(bound(start - 1, start - 1), 0.9 - scan_start::bound_margin);
    EXPECT_GE(bound(start, start), 0.9 - scan_start::bound_margin);
}

}  // namespace
}  // namespace sorvelt::binomial

namespace sorvelt::scan_start {
namespace {

// A bound that is a step in the size: below the target up to `below`, above
// it from there.
TEST(ProvenScanStart, EndsWhereTheBoundMayFirstReachTheTarget) {
    struct Case {
        std::int64_t below, guess, start;
    };
    const Case cases[] = {
        // The guess below, at and above the end; far off either way.
        {1000, 900, 1001},
        {1000, 1001, 1001},
        {1000, 1200, 1001},
        {1000, 1, 1001},
        {1000, 1000000, 1001},
        // Nothing excluded: the bound reaches the target at the first size.
        {0, 500, 1},
        // Everything up to the last size excluded.
        {50000, 500, 50001},
    };
    for (const Case& c : cases) {
        int evaluations = 0;
        const auto bound = [&](std::int64_t, std::int64_t s) {
            ++evaluations;
            return s <= c.below ? 0.5 : 0.95;
        };
        EXPECT_EQ(proven(1, 50000, c.guess, 0.9, bound), c.start)
            << "below " << c.below << " guess " << c.guess;
        EXPECT_LT(evaluations, 60) << "below " << c.below << " guess " << c.guess;
    }
}

// A rising part 0.5 + s/5000 and a falling part 0.3·2^(−(a − 1)/100): the
// first round, with the falling part at its largest, excludes up to 499;
// the next ones, the falling part shrinking from a on, up to 1999, where the
// rising part alone is within the margin of 0.9.
TEST(ProvenScanStart, RoundsGoOnWhileTheFallingPartShrinks) {
    const auto bound = [](std::int64_t a, std::int64_t s) {
        return 0.5 + static_cast<double>(s) / 5000 +
               0.3 * std::exp2(-static_cast<double>(a - 1) / 100);
    };
    EXPECT_EQ(proven(1, 50000, 1500, 0.9, bound), 2000);
    // One round when the falling part is left out of it.
    const auto rising = [](std::int64_t, std::int64_t s) {
        return 0.5 + static_cast<double>(s) / 5000;
    };
    EXPECT_EQ(proven(1, 50000, 1500, 0.9, rising), 2000);
}

}  // namespace
}  // namespace sorvelt::scan_start
