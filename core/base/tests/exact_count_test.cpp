/*
 * Checks the bound on whole counts held in doubles, 2^53 - 1, and how totals behave on both sides
 * of it. sum, product and whole answer with the bound, its sign kept, when a result passes it,
 * while total hands back its double unchanged. In each case the innermost living Watch is told, so
 * a test builds its watch first, computes the total and only then asks passed().
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "core/base/exact_count.hpp"

namespace sorvelt::counts {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr std::int64_t i64_max = std::numeric_limits<std::int64_t>::max();

TEST(ExactCount, TheBoundIsTheLastCountWhoseNeighboursAreExact) {
    // Both neighbours of 2^53 - 1, which are 2^53 - 2 and 2^53, are exact doubles.
    EXPECT_EQ(largest, (std::int64_t{1} << 53) - 1);
    EXPECT_EQ(static_cast<std::int64_t>(largest_value), largest);
    EXPECT_EQ(largest_value + 1, 9007199254740992.0);
    // 2^53 + 1 reads as 2^53, which is beyond the bound, so it cannot pass.
    EXPECT_EQ(9007199254740993.0, 9007199254740992.0);
    // A value is held when it is whole and within the bound on either side of zero: 2.5 fails for
    // its fraction, 2^53 for its size alone.
    const struct {
        double x;
        bool held;
    } cases[] = {
        {0.0, true},   {3.0, true},  {-3.0, true}, {largest_value, true}, {-largest_value, true},
        {2.5, false},  {9007199254740992.0, false}, {1e20, false},        {inf, false},
        {nan, false},  {-inf, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(holds(c.x), c.held) << c.x;
}

// Each total, what it answers, and whether a watch set around it is told.
TEST(ExactCount, TotalsAreExactOrTellTheWatch) {
    // Each total is kept as a function so that it runs inside the loop, after that case's watch
    // exists. In the cases for whole, 1.1 * 50 comes out just above 55 in doubles and must still
    // give 55, not 56, whereas 12.01 is far enough from 12 to go up to 13.
    const struct {
        std::string name;
        std::function<double()> total;
        double answer;
        bool passed;
    } cases[] = {
        {"a sum", [] { return static_cast<double>(sum(50, 50)); }, 100, false},
        {"a sum at the bound", [] { return static_cast<double>(sum(largest - 1, 1)); },
         largest_value, false},
        {"a sum past it", [] { return static_cast<double>(sum(largest, 1)); }, largest_value,
         true},
        {"per arm twice, half the bound and more", [] {
             // Each operand is 2^52, so the sum is 2^53, one past the bound.
             return static_cast<double>(sum(4503599627370496, 4503599627370496));
         },
         largest_value, true},
        {"a sum past 64 bits", [] { return static_cast<double>(sum(i64_max, 1)); },
         largest_value, true},
        {"a negative sum past it", [] { return static_cast<double>(sum(-largest, -1)); },
         -largest_value, true},
        {"a product", [] { return static_cast<double>(product(3, 38)); }, 114, false},
        {"50 per arm times 2^62 arms", [] {
             // The true product is beyond 64 bits, so it cannot be formed first and compared with
             // the bound afterwards.
             return static_cast<double>(product(50, std::int64_t{1} << 62));
         },
         largest_value, true},
        {"a product of opposite signs past 64 bits", [] {
             // The true product is -2^80, so the answer is the negative end.
             return static_cast<double>(product(-(std::int64_t{1} << 40), std::int64_t{1} << 40));
         },
         -largest_value, true},
        {"a whole count from a real", [] { return static_cast<double>(whole(1.1 * 50)); }, 55,
         false},
        {"a real within 1e-9 of a count", [] { return static_cast<double>(whole(12.0000000004)); },
         12, false},
        {"a real just above a count", [] { return static_cast<double>(whole(12.01)); }, 13,
         false},
        {"a real past the bound", [] { return static_cast<double>(whole(1e300)); }, largest_value,
         true},
        {"an infinite ratio times a count", [] { return static_cast<double>(whole(inf)); },
         largest_value, true},
        {"not a number", [] { return static_cast<double>(whole(nan)); }, 0, true},
        {"a total in doubles", [] { return total(3.0 * 38.0); }, 114, false},
        {"a total in doubles past the bound", [] { return total(2 * largest_value); },
         2 * largest_value, true},
    };
    for (const auto& c : cases) {
        // A new watch for each case keeps one case's passed bound from showing in the next.
        const Watch watch;
        EXPECT_EQ(c.total(), c.answer) << c.name;
        EXPECT_EQ(watch.passed(), c.passed) << c.name;
    }
    // Outside any watch a total only computes.
    EXPECT_EQ(sum(largest, 1), largest);
}

TEST(ExactCount, WatchesNestAndTheInnermostSeesTheTotals) {
    const Watch outer;
    {
        const Watch inner;
        (void)sum(largest, largest);
        EXPECT_TRUE(inner.passed());
    }
    // The sum above was told to inner alone. With inner destroyed, outer is the innermost again
    // and hears of whole(inf).
    EXPECT_FALSE(outer.passed());
    (void)whole(inf);
    EXPECT_TRUE(outer.passed());
}

}  // namespace
}  // namespace sorvelt::counts
