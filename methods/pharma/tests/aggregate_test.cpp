// The pieces the aggregate bioequivalence criteria share: the certified power
// at its two ends and between them, what a size must do to certify a target,
// the smallest-whole search's probes, the total row, the one-sided level and
// the targets.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "methods/pharma/aggregate.hpp"

namespace sorvelt::pharma {
namespace {

using aggregate::certified_power;
using aggregate::smallest_whole;

TEST(AggregateCriteria, TheCertifiedPowerAtItsEndsAndBetween) {
    // A bound zero at β = 0.3 certifies 0.7.
    const auto linear = certified_power([](double b) { return 0.3 - b; });
    ASSERT_TRUE(linear && *linear);
    EXPECT_NEAR(**linear, 0.7, 1e-9);
    // Already at or below zero at β = 1e-10: ten nines, never 1.
    const auto best = certified_power([](double b) { return -1 - b; });
    ASSERT_TRUE(best && *best);
    EXPECT_EQ(**best, 0.9999999999);
    // Exactly zero at one half certifies one half; just above it, nothing.
    const auto half = certified_power([](double b) { return 0.5 - b; });
    ASSERT_TRUE(half && *half);
    EXPECT_DOUBLE_EQ(**half, 0.5);
    const auto none = certified_power([](double b) { return 0.5 + 1e-12 - b; });
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
    const auto nan = certified_power([](double) { return std::nan(""); });
    ASSERT_TRUE(nan);
    EXPECT_FALSE(*nan);
}

// A size certifies a target when its bound is at or below zero at the
// target's level and at one half: one that dips below zero at β = 0.45 and
// rises above it again by 0.5, as the reference's term makes it near one
// half, certifies nothing and so not 0.55.
TEST(AggregateCriteria, ASizeCertifiesATargetOnlyWhereItCertifiesAPower) {
    const auto dipping = [](double b) { return 400 * (b - 0.45) * (b - 0.45) - 0.1; };
    EXPECT_LE(dipping(0.45), 0);
    EXPECT_GT(dipping(0.5), 0);
    EXPECT_FALSE(aggregate::certifies(dipping, 0.45));
    ASSERT_TRUE(certified_power(dipping));
    EXPECT_FALSE(*certified_power(dipping));
    // Falling all the way: the target's level and one half both pass, and
    // the power it certifies is at least the target.
    const auto falling = [](double b) { return 0.3 - b; };
    EXPECT_TRUE(aggregate::certifies(falling, 0.35));
    EXPECT_FALSE(aggregate::certifies(falling, 0.25));
    EXPECT_GE(**certified_power(falling), 1 - 0.35);
}

TEST(AggregateCriteria, ABoundThatIsNotFiniteInsideEndsTheSearch) {
    const auto answer = certified_power([](double b) {
        return b > 1e-3 && b < 0.4 ? std::numeric_limits<double>::infinity() : 0.3 - b;
    });
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error().kind_name(), "no_solution");
}

struct Probed {
    std::optional<std::uint64_t> found;
    std::vector<std::uint64_t> probes;
};

Probed probe(std::uint64_t start, std::uint64_t cap, std::uint64_t first_true) {
    Probed out;
    out.found = smallest_whole(start, cap, [&](std::uint64_t n) {
        out.probes.push_back(n);
        return n >= first_true;
    });
    return out;
}

TEST(AggregateCriteria, TheSmallestWholeSizeProbesAndBisects) {
    const struct {
        std::uint64_t start, cap, first_true;
        std::optional<std::uint64_t> found;
        std::vector<std::uint64_t> probes;
    } cases[] = {
        {2, 100000, 7, 7, {2, 4, 8, 6, 7}},
        // A start that meets the equation is returned, even above the cap.
        {30, 100000, 5, 30, {30}},
        {50, 40, 5, 50, {50}},
        // The doubling overshoots the cap: the cap itself is probed once,
        // then the bisection runs below it.
        {30, 45, 44, 44, {30, 45, 37, 41, 43, 44}},
        {30, 45, 46, std::nullopt, {30, 45}},
        {30, 30, 31, std::nullopt, {30}},
        {2, 100000, 3, 3, {2, 4, 3}},
        {2, 100000, 4, 4, {2, 4, 3}},
        {2, 100000, 100000, 100000, {2,     4,     8,     16,    32,    64,    128,   256,    512,
                                     1024,  2048,  4096,  8192,  16384, 32768, 65536, 100000, 82768,
                                     91384, 95692, 97846, 98923, 99461, 99730, 99865, 99932,  99966,
                                     99983, 99991, 99995, 99997, 99998, 99999}},
    };
    for (const auto& c : cases) {
        const Probed p = probe(c.start, c.cap, c.first_true);
        EXPECT_EQ(p.found, c.found) << c.start << " " << c.cap << " " << c.first_true;
        EXPECT_EQ(p.probes, c.probes) << c.start << " " << c.cap << " " << c.first_true;
    }
}

TEST(AggregateCriteria, TheSmallestWholeSizeIsTheFirstThatMeets) {
    for (std::uint64_t first = 2; first <= 300; ++first) {
        EXPECT_EQ(probe(2, 100000, first).found, first);
        EXPECT_LE(probe(2, 100000, first).probes.size(), 20u);
    }
}

TEST(AggregateCriteria, TheTotalRowIgnoresFloatingPointNoise) {
    for (const auto& [n, total] : {std::pair{12.0, 24.0}, {12.0000000001, 24.0}, {12.1, 26.0}}) {
        const DerivedExtra row = aggregate::total_row(n);
        EXPECT_EQ(row.id, "participants_total");
        EXPECT_EQ(row.label, "Total subjects analysed (both sequences)");
        EXPECT_EQ(row.value, total) << n;
    }
}

TEST(AggregateCriteria, TheLevelIsOneSidedAndOnlySizeAndPowerAreOffered) {
    const ParamSpec alpha = aggregate::one_sided_alpha("upper confidence bound of X");
    EXPECT_EQ(alpha.id, "alpha");
    EXPECT_EQ(alpha.label, "Significance level (alpha, one-sided)");
    EXPECT_TRUE(
        alpha.help.starts_with("The level of the test that the products are not "
                               "equivalent: equivalence is claimed when the upper "
                               "confidence bound of X falls below zero, so 0.05"));
    EXPECT_EQ(alpha.default_value, ParamValue::real(0.05));
    const auto targets = aggregate::targets("this criterion", "no time");
    ASSERT_EQ(targets.size(), 6u);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(targets[i].target, static_cast<InferenceTarget>(i));
        EXPECT_EQ(targets[i].available, i < 2);
        EXPECT_EQ(targets[i].reason.has_value(), i >= 2);
    }
    EXPECT_TRUE(
        targets[2].reason->starts_with("The mean difference is something this criterion "
                                       "tolerates"));
    EXPECT_EQ(targets[5].reason, "no time");
}

}  // namespace
}  // namespace sorvelt::pharma
