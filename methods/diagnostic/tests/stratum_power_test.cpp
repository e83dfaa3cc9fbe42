// The exact and normal tests of a stratum's accuracy: the whole count the
// exact test is enumerated at, the region's tails, the powers at anticipated
// values of 0 and 1, the normal power's closed form, and the process-wide
// memo of exact powers, from one thread and from many.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "core/numeric/dist/binomial.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/diagnostic/stratum_power.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::diagnostic::stratum_power {
namespace {

using contract_inputs::param_of;
using contract_inputs::reason_of;

constexpr double inf = std::numeric_limits<double>::infinity();

TEST(DiagnosticStratumPower, TheWholeCountOfAStratum) {
    struct Case {
        double n;
        std::uint64_t count;
    };
    constexpr Case taken[] = {{1, 1}, {1.4, 1}, {2.5, 3}, {50000.4, 50000}, {49999.5, 50000}};
    for (const Case& c : taken)
        EXPECT_EQ(whole_count("diseased", c.n), c.count) << c.n;

    for (const double n : {0.999, 0.0, -3.0, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        const auto few = whole_count("non_diseased", n);
        ASSERT_FALSE(few) << n;
        EXPECT_EQ(param_of(few.error()), "non_diseased");
        EXPECT_EQ(reason_of(few.error()), "at least one participant in the stratum is required");
    }
    // 50,000.5 rounds away from zero to 50,001; beyond the unsigned range
    // the count saturates rather than wrapping.
    for (const double n : {50000.5, 50001.0, 1e300, inf}) {
        const auto many = whole_count("diseased", n);
        ASSERT_FALSE(many) << n;
        EXPECT_EQ(param_of(many.error()), "diseased");
        EXPECT_EQ(reason_of(many.error()),
                  "the exact test is enumerated up to 50000 in the stratum; the normal "
                  "approximation sizes designs of that order");
    }
}

TEST(DiagnosticStratumPower, TheRegionsTailFollowsTheSidednessAndTheEffectsSign) {
    // One-sided with a negative difference: the lower tail alone.
    const binomial::Region worse = exact_region(40, false, 0.8, -0.1, 0.05);
    EXPECT_FALSE(worse.has_upper(40));
    ASSERT_TRUE(worse.lower);
    EXPECT_EQ(worse, binomial::Region::lower_only(40, 0.8, 0.05));
    // A zero difference, one-sided, takes the upper tail at the full level.
    EXPECT_EQ(exact_region(40, false, 0.8, 0.0, 0.05), binomial::Region::upper_only(40, 0.8, 0.05));
    EXPECT_EQ(exact_region(40, true, 0.8, -0.1, 0.05), binomial::Region::two_sided(40, 0.8, 0.05));

    // When even the top count is too probable (P(X = 3) = 0.125 at p₀ 0.5)
    // the upper region is empty and the power nil.
    const binomial::Region empty = exact_region(3, false, 0.5, 0.3, 0.05);
    EXPECT_EQ(empty.upper, 4u);
    EXPECT_FALSE(empty.lower);
    EXPECT_EQ(exact_power_uncached(3, false, 0.5, 0.8, 0.05), 0.0);

    // At δ = 0 the power is the region's probability under the null: the
    // test's realised size.
    EXPECT_EQ(exact_power_uncached(60, false, 0.7, 0.7, 0.05),
              binomial::Region::upper_only(60, 0.7, 0.05).probability(60, 0.7));
    EXPECT_LE(exact_power_uncached(60, false, 0.7, 0.7, 0.05), 0.05);
}

TEST(DiagnosticStratumPower, AnticipatedValuesOfZeroAndOne) {
    // The region at 14 of 14 has an upper part, so a perfect test rejects
    // surely; at 13 it has none.
    EXPECT_EQ(exact_power_uncached(14, false, 0.8, 1.0, 0.05), 1.0);
    EXPECT_EQ(exact_power_uncached(13, false, 0.8, 1.0, 0.05), 0.0);
    EXPECT_EQ(exact_power_uncached(14, false, 0.2, 0.0, 0.05), 1.0);
    // Two-sided at 0: the lower tail's mass at 0 is all there is.
    const binomial::Region two = exact_region(20, true, 0.3, -0.3, 0.05);
    ASSERT_TRUE(two.lower);
    EXPECT_EQ(exact_power_uncached(20, true, 0.3, 0.0, 0.05), 1.0);

    // The normal power has no variance there: 1 when the critical distance
    // is inside the difference, 0 otherwise.
    EXPECT_EQ(normal_power(false, 30, 0.8, 1.0, 0.05), 1.0);
    EXPECT_EQ(normal_power(false, 1, 0.5, 1.0, 0.05), 0.0);
}

TEST(DiagnosticStratumPower, TheNormalPowerCountsTheTailOfTheEffectOnly) {
    // Machin's eq. 21.15 at Se₀ 0.86, Se₁ 0.95, one-sided 0.025 and 93 diseased.
    const double z = dist::norm_quantile(0.975);
    const double n = 93;
    const double expected =
        dist::norm_cdf((0.09 - z * std::sqrt(0.86 * 0.14 / n)) / std::sqrt(0.95 * 0.05 / n));
    EXPECT_NEAR(normal_power(false, n, 0.86, 0.95, 0.025), expected, 1e-15);
    // Two-sided at α is one-sided at α/2, whatever the sign of the effect.
    EXPECT_EQ(normal_power(true, 93, 0.86, 0.95, 0.05), normal_power(false, 93, 0.86, 0.95, 0.025));
    // A worse test counts the lower tail: at p₀ 0.5 the variance is the
    // same either side, and so is the power.
    EXPECT_DOUBLE_EQ(normal_power(true, 50, 0.5, 0.4, 0.05),
                     normal_power(true, 50, 0.5, 0.6, 0.05));
    EXPECT_NEAR(normal_power(true, 93.5, 0.5, 0.4, 0.05),
                dist::norm_cdf((0.1 - dist::norm_quantile(0.975) * std::sqrt(0.25 / 93.5)) /
                               std::sqrt(0.24 / 93.5)),
                1e-15);
}

TEST(DiagnosticStratumPower, TheMemoAnswersAStoredKeyWithoutComputing) {
    ExactPowerMemo& memo = exact_power_memo();
    // A value no computation gives shows that the stored entry answered.
    memo.insert(exact_power_key(30, true, 0.6, 0.8, 0.05), 7.0);
    EXPECT_EQ(exact_power(30, true, 0.6, 0.8, 0.05), 7.0);
    // Each of the five arguments is part of the key.
    EXPECT_NE(exact_power(30, false, 0.6, 0.8, 0.05), 7.0);
    EXPECT_NE(exact_power(31, true, 0.6, 0.8, 0.05), 7.0);
    EXPECT_NE(exact_power(30, true, 0.6, 0.8, 0.025), 7.0);
    EXPECT_NE(exact_power(30, true, 0.65, 0.8, 0.05), 7.0);
    EXPECT_NE(exact_power(30, true, 0.6, 0.85, 0.05), 7.0);

    const std::size_t before = memo.size();
    const double first = exact_power(401, true, 0.71, 0.781, 0.05);
    const double second = exact_power(401, true, 0.71, 0.781, 0.05);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(first), std::bit_cast<std::uint64_t>(second));
    EXPECT_EQ(first, exact_power_uncached(401, true, 0.71, 0.781, 0.05));
    EXPECT_LE(memo.size(), before + 1);
}

TEST(DiagnosticStratumPower, AFullMemoEmptiesBeforeItsNextInsertion) {
    ExactPowerMemo memo;
    for (std::uint64_t n = 0; n < ExactPowerMemo::capacity; ++n)
        memo.insert(exact_power_key(n, true, 0.5, 0.6, 0.05), 0.25);
    EXPECT_EQ(memo.size(), 262144u);
    const ExactPowerKey fresh = exact_power_key(1, false, 0.5, 0.6, 0.05);
    memo.insert(fresh, 0.4);
    EXPECT_EQ(memo.size(), 1u);
    EXPECT_EQ(memo.find(fresh), 0.4);
    EXPECT_EQ(memo.find(exact_power_key(0, true, 0.5, 0.6, 0.05)), std::nullopt);
}

TEST(DiagnosticStratumPower, ThreadsSharingTheMemoGetTheComputedPowers) {
    // Every thread asks for an overlapping set of keys, some of them at the
    // same moment, and must get the very bits of the computation.
    constexpr int thread_count = 12;
    std::vector<std::thread> threads;
    std::vector<int> wrong(thread_count, 0);
    for (int t = 0; t < thread_count; ++t) {
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < 400; ++i) {
                const std::uint64_t n = 20 + static_cast<std::uint64_t>((i * 7 + t) % 150);
                const bool two_sided = (i + t) % 2 == 0;
                const double p1 = 0.6 + 0.05 * (i % 7);
                const double power = exact_power(n, two_sided, 0.7, p1, 0.05);
                if (std::bit_cast<std::uint64_t>(power) !=
                    std::bit_cast<std::uint64_t>(exact_power_uncached(n, two_sided, 0.7, p1, 0.05)))
                    ++wrong[t];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int w : wrong)
        EXPECT_EQ(w, 0);
    EXPECT_LE(exact_power_memo().size(), ExactPowerMemo::capacity);
}

}  // namespace
}  // namespace sorvelt::diagnostic::stratum_power
