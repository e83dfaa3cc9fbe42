// The critical regions of the exact binomial test: the cases their rules are
// pinned on, and the counts and probabilities of R's qbinom, pbinom and
// binom.test from 2 to 50,000 participants.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "methods/shared/binomial_region.hpp"

namespace sorvelt::binomial {
namespace {

struct RegionCase {
    double n, p0, alpha, sides, lower, upper, size, p, probability;
};

constexpr RegionCase regions[] = {
#define BINOMIAL_REGIONS
#include "methods/shared/tests/reference/binomial_region_reference.inc"
#undef BINOMIAL_REGIONS
};

Region region_of(std::uint64_t n, double p0, double alpha, int sides) {
    switch (sides) {
        case 0:
            return Region::lower_only(n, p0, alpha);
        case 1:
            return Region::upper_only(n, p0, alpha);
        default:
            return Region::two_sided(n, p0, alpha);
    }
}

TEST(BinomialRegion, TheCasesItsRulesArePinnedOn) {
    // G*Power's example: reject at 17 or more of 20.
    const Region gpower = Region::upper_only(20, 0.65, 0.05);
    EXPECT_EQ(gpower, (Region{std::nullopt, 17}));
    EXPECT_NEAR(gpower.probability(20, 0.65), 0.044376, 5e-7);
    EXPECT_NEAR(gpower.probability(20, 0.8), 0.411449, 5e-7);

    // A tail whose one mass is within the level rejects; just above it, not.
    EXPECT_EQ(Region::upper_only(14, 0.8, 0.05).upper, 14u);
    const Region empty = Region::upper_only(13, 0.8, 0.05);
    EXPECT_EQ(empty.upper, 14u);
    EXPECT_FALSE(empty.has_upper(13));
    for (const double p : {0.0, 0.8, 1.0})
        EXPECT_EQ(empty.probability(13, p), 0.0) << p;

    // One participant: nothing rejects at 5%, on either side.
    for (const Region r : {Region::lower_only(1, 0.5, 0.05), Region::upper_only(1, 0.5, 0.05),
                           Region::two_sided(1, 0.5, 0.05)}) {
        EXPECT_FALSE(r.lower);
        EXPECT_EQ(r.upper, 2u);
    }

    // P(X = 0) ≈ 0.60 already exceeds the level: no lower region, no lower term.
    const Region none_below = Region::lower_only(10, 0.05, 0.05);
    EXPECT_FALSE(none_below.lower);
    EXPECT_EQ(none_below.probability(10, 0.01), 0.0);

    // Each tail of a two-sided region at α/2, found on its own.
    const Region two = Region::two_sided(20, 0.65, 0.05);
    EXPECT_EQ(two.upper, Region::upper_only(20, 0.65, 0.025).upper);
    EXPECT_EQ(two.lower, Region::lower_only(20, 0.65, 0.025).lower);
}

TEST(BinomialRegion, AnOverlappingRegionIsCappedAtOne) {
    // At a level of 0.9 each one-sided tail takes most of the support, and
    // a region made of both overlaps itself.
    const Region both{Region::lower_only(10, 0.5, 0.9).lower,
                      Region::upper_only(10, 0.5, 0.9).upper};
    ASSERT_TRUE(both.lower);
    ASSERT_LE(both.upper, *both.lower);
    for (const double p : {0.1, 0.5, 0.9})
        EXPECT_EQ(both.probability(10, p), 1.0) << p;
}

TEST(BinomialRegion, CountsAndProbabilitiesOfR) {
    ASSERT_GE(std::size(regions), 480u);
    double worst = 0;
    for (const RegionCase& c : regions) {
        const auto n = static_cast<std::uint64_t>(c.n);
        const Region r = region_of(n, c.p0, c.alpha, static_cast<int>(c.sides));
        const std::string what = std::to_string(n) + " " + std::to_string(c.p0) + " " +
                                 std::to_string(c.alpha) + " " + std::to_string(c.sides);
        EXPECT_EQ(r.lower ? static_cast<double>(*r.lower) : -1.0, c.lower) << what;
        EXPECT_EQ(static_cast<double>(r.upper), c.upper) << what;
        // The masses' relative error, (ln n!)·4e-16: 2e-10 at 50,000.
        const double tolerance = 1e-12 + 4e-16 * std::lgamma(c.n + 1);
        const double size = r.probability(n, c.p0);
        const double power = r.probability(n, c.p);
        EXPECT_NEAR(size, c.size, tolerance) << what;
        EXPECT_NEAR(power, c.probability, tolerance) << what;
        worst = std::max({worst, std::fabs(size - c.size), std::fabs(power - c.probability)});
    }
    std::printf("[ accuracy ] binomial region: worst absolute error %.3g over %zu regions\n", worst,
                std::size(regions));
}

}  // namespace
}  // namespace sorvelt::binomial
