// McNemar's exact conditional power: against a full enumeration in R over
// every number of discordant pairs, the conditional probability at its
// edges, the doubles of the plain walk over every count, and the
// process-wide memo (lookups, the emptying at capacity, many threads at
// once).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "core/numeric/dist/binomial.hpp"
#include "methods/shared/mcnemar_exact.hpp"

namespace sorvelt::mcnemar_exact {
namespace {

struct PowerCase {
    double n, pi_d, d, alpha, one_sided, power, realised;
};

constexpr PowerCase powers[] = {
#define MCNEMAR_EXACT_POWERS
#include "methods/shared/tests/reference/mcnemar_exact_reference.inc"
#undef MCNEMAR_EXACT_POWERS
};

double power_of(const PowerCase& c, double p_cond) {
    return unconditional(static_cast<std::uint64_t>(c.n), c.d >= 0, c.one_sided == 0, c.pi_d,
                         p_cond, c.alpha);
}

TEST(McNemarExact, PowersAndRealisedSizesAgreeWithAFullEnumerationInR) {
    ASSERT_GE(std::size(powers), 850u);
    double worst = 0;
    for (const PowerCase& c : powers) {
        const double p_cond = (c.pi_d + c.d) * 0.5 / c.pi_d;
        const double power = power_of(c, p_cond);
        const double realised = power_of(c, 0.5);
        EXPECT_NEAR(power, c.power, 1e-7) << c.n << " " << c.pi_d << " " << c.d << " " << c.alpha;
        EXPECT_NEAR(realised, c.realised, 1e-7) << c.n << " " << c.pi_d << " " << c.alpha;
        // A region's null mass never exceeds the level.
        EXPECT_LE(realised, c.alpha * (1 + 1e-12));
        worst = std::max({worst, std::fabs(power - c.power), std::fabs(realised - c.realised)});
    }
    EXPECT_LT(worst, 5e-11);
}

TEST(McNemarExact, TheConditionalProbabilityAtItsEdges) {
    // No discordant pair cannot reject; one has null mass 1/2 on either side.
    EXPECT_EQ(conditional_rejection_uncached(0, 0.9, 0.05, true, false), 0.0);
    EXPECT_EQ(conditional_rejection_uncached(1, 0.9, 0.05, true, true), 0.0);
    EXPECT_EQ(conditional_rejection_uncached(1, 0.9, 0.6, true, false), 0.9);
    // Five upward shifts out of five have null mass 1/32 < 0.05: rejected
    // with probability p⁵ one-sided, and not at all two-sided (1/32 > 0.025).
    EXPECT_DOUBLE_EQ(conditional_rejection_uncached(5, 0.8, 0.05, true, false), std::pow(0.8, 5));
    EXPECT_EQ(conditional_rejection_uncached(5, 0.8, 0.05, false, true), 0.0);
    EXPECT_DOUBLE_EQ(conditional_rejection_uncached(5, 0.8, 0.05, false, false), std::pow(0.2, 5));
    // A tail mass exactly at the level belongs to the region.
    const double one_in_32 = dist::BinomMass(5, 0.5).pmf(5);
    EXPECT_DOUBLE_EQ(conditional_rejection_uncached(5, 0.8, one_in_32, true, false),
                     std::pow(0.8, 5));
    EXPECT_EQ(conditional_rejection_uncached(5, 0.8, std::nextafter(one_in_32, 0.0), true, false),
              0.0);
    // Two-sided, upper is irrelevant to the value.
    EXPECT_EQ(conditional_rejection_uncached(40, 0.3, 0.05, true, true),
              conditional_rejection_uncached(40, 0.3, 0.05, false, true));
    EXPECT_EQ(unconditional(0, true, true, 0.5, 0.7, 0.05), 0.0);
}

// The plain enumeration: each tail walked from its extreme inward with the
// null and the alternative mass of every count, while the region's null
// mass stays within the level.
double walked(std::uint64_t m, double p_cond, double alpha, bool upper, bool two_sided) {
    if (m == 0) return 0.0;
    const double level = two_sided ? alpha / 2 : alpha;
    const dist::BinomMass null(m, 0.5), alternative(m, p_cond);
    double upper_power = 0.0, lower_power = 0.0;
    if (upper || two_sided) {
        double null_mass = 0.0;
        for (std::uint64_t k = m;; --k) {
            if (null_mass + null.pmf(k) > level) break;
            null_mass += null.pmf(k);
            upper_power += alternative.pmf(k);
            if (k == 0) break;
        }
    }
    if (!upper || two_sided) {
        double null_mass = 0.0;
        for (std::uint64_t j = 0; j <= m; ++j) {
            if (null_mass + null.pmf(j) > level) break;
            null_mass += null.pmf(j);
            lower_power += alternative.pmf(j);
        }
    }
    return std::min(upper_power + lower_power, 1.0);
}

TEST(McNemarExact, RegionsFoundWithoutWalkingGiveThePlainEnumerationsDoubles) {
    // Every small count, then a spread up to the largest; levels a null mass
    // sits exactly on (2^-k), and anticipated shifts on either side of 1/2,
    // at it and at the edges.
    std::vector<std::uint64_t> counts;
    for (std::uint64_t m = 0; m <= 40; ++m)
        counts.push_back(m);
    for (std::uint64_t m = 41; m <= 5000; m += 263)
        counts.push_back(m);
    const double shifts[] = {0.5, 0.55, 0.5624219725343321, 0.45, 0.3, 0.8, 0.02, 0.0, 1.0};
    const double alphas[] = {0.05, 0.01, 0.2, 1.0 / 32, 1.0 / 1024, 0.001};
    for (std::uint64_t m : counts) {
        for (double p : shifts) {
            for (double alpha : alphas) {
                for (int sides = 0; sides < 4; ++sides) {
                    const bool upper = sides & 1, two_sided = sides & 2;
                    EXPECT_EQ(conditional_rejection_uncached(m, p, alpha, upper, two_sided),
                              walked(m, p, alpha, upper, two_sided))
                        << m << " " << p << " " << alpha << " " << upper << two_sided;
                }
            }
        }
    }
}

TEST(McNemarExact, TheMemoAnswersWhatItComputes) {
    ConditionalMemo& memo = conditional_memo();
    const double p = 0.123456789;
    const Key upper = key(321, p, 0.05, true, false);
    EXPECT_NE(upper, key(321, p, 0.05, false, false));
    EXPECT_NE(upper, key(321, p, 0.05, true, true));
    EXPECT_NE(upper, key(320, p, 0.05, true, false));
    EXPECT_NE(upper, key(321, std::nextafter(p, 1.0), 0.05, true, false));
    const double computed = conditional_rejection_uncached(321, p, 0.05, true, false);
    EXPECT_EQ(conditional_rejection(321, p, 0.05, true, false), computed);
    EXPECT_EQ(memo.find(upper), computed);
    // Two-sided keys differ by upper although their values cannot.
    conditional_rejection(321, p, 0.05, true, true);
    conditional_rejection(321, p, 0.05, false, true);
    EXPECT_TRUE(memo.find(key(321, p, 0.05, true, true)));
    EXPECT_TRUE(memo.find(key(321, p, 0.05, false, true)));
}

TEST(McNemarExact, AMemoFilledPastCapacityEmptiesAndGivesUnchangedPowers) {
    const double before = unconditional(150, true, true, 0.3, 2.0 / 3, 0.05);
    const double other = unconditional(150, true, true, 0.3, 2.0 / 3, 0.049);
    ConditionalMemo& memo = conditional_memo();
    memo.clear();
    // Fill the process-wide memo up to capacity: the powers' own entries,
    // then keys no power asks for.
    EXPECT_EQ(unconditional(150, true, true, 0.3, 2.0 / 3, 0.05), before);
    for (std::uint64_t m = 0; memo.size() < ConditionalMemo::capacity; ++m)
        memo.insert(key(m + 1'000'000, 0.5, 0.05, true, false), 0.0);
    EXPECT_EQ(memo.size(), ConditionalMemo::capacity);
    // A full memo still answers what it holds.
    EXPECT_EQ(unconditional(150, true, true, 0.3, 2.0 / 3, 0.05), before);
    EXPECT_EQ(memo.size(), ConditionalMemo::capacity);
    // The next new key empties it, and what was held is computed afresh.
    EXPECT_EQ(unconditional(150, true, true, 0.3, 2.0 / 3, 0.049), other);
    EXPECT_LT(memo.size(), 200u);
    EXPECT_FALSE(memo.find(key(1'000'000, 0.5, 0.05, true, false)));
    EXPECT_EQ(unconditional(150, true, true, 0.3, 2.0 / 3, 0.05), before);
}

TEST(McNemarExact, ThreadsSharingTheMemoGetTheEnumeratedPowers) {
    const PowerCase& obrien = powers[0];
    const double p_cond = (obrien.pi_d + obrien.d) * 0.5 / obrien.pi_d;
    std::vector<double> got(8);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < got.size(); ++t) {
        threads.emplace_back([&, t] {
            // Each thread walks its own alphas, the others meeting its keys.
            double sum = 0;
            for (int i = 0; i < 40; ++i)
                sum += unconditional(50 + i, false, false, 0.4, p_cond, 0.05 + 0.001 * (i % 4));
            got[t] = sum + unconditional(50, false, false, 0.4, p_cond, 0.05);
        });
    }
    for (std::thread& t : threads)
        t.join();
    for (double g : got)
        EXPECT_EQ(g, got.front());
    EXPECT_NEAR(unconditional(50, false, false, 0.4, p_cond, 0.05), obrien.power, 1e-12);
}

}  // namespace
}  // namespace sorvelt::mcnemar_exact
