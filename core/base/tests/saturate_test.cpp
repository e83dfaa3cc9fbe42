/*
 * Runs tables of doubles through saturate_cast for signed, unsigned and narrow types, then takes
 * saturating_add to both ends of the 64-bit range. Many cases sit right at a limit, where rounding
 * to a double matters most.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/base/saturate.hpp"

namespace sorvelt {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr std::int64_t i64_max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t i64_min = std::numeric_limits<std::int64_t>::min();
constexpr std::uint64_t u64_max = std::numeric_limits<std::uint64_t>::max();

TEST(SaturateCast, SignedSixtyFourBit) {
    // i64_max has no exact double and rounds up to 2^63, so 2^63 meets the x >= hi test, while the
    // double before it, 2^63 - 1024, is still cast. -2^63 is exact and gives i64_min.
    const struct {
        double x;
        std::int64_t expected;
    } cases[] = {
        {12.9, 12},
        {-12.9, -12},
        {-0.0, 0},
        {nan, 0},
        {1e12, 1'000'000'000'000},
        {9007199254740993.0, 9007199254740992},        // the double nearest 2^53 + 1
        {9223372036854774784.0, 9223372036854774784},  // the largest double below 2^63
        {9223372036854775808.0, i64_max},              // 2^63 itself is out of range
        {1e300, i64_max},
        {inf, i64_max},
        {-9223372036854775808.0, i64_min},
        {-inf, i64_min},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saturate_cast<std::int64_t>(c.x), c.expected) << c.x;
}

TEST(SaturateCast, UnsignedTypesStopAtZero) {
    // The lower end is 0 here, so -0.5 and -1e12 both stop at it. 18446744073709551616.0 is 2^64,
    // the double u64_max rounds up to.
    const struct {
        double x;
        std::uint64_t expected;
    } cases[] = {
        {3.99, 3},      {-0.5, 0}, {-1e12, 0},
        {-inf, 0},      {nan, 0},  {18446744073709551616.0, u64_max},
        {inf, u64_max},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saturate_cast<std::uint64_t>(c.x), c.expected) << c.x;
    EXPECT_EQ(saturate_cast<std::size_t>(1e12), std::size_t{1'000'000'000'000});
}

TEST(SaturateCast, NarrowTypes) {
    // The int32_t maximum is exact as a double, so 2147483647.5 lies above it and is clamped.
    EXPECT_EQ(saturate_cast<std::int32_t>(2147483647.5), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(saturate_cast<std::int32_t>(3e9), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(saturate_cast<std::int32_t>(-3e9), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(saturate_cast<std::uint8_t>(300.0), 255);
}

TEST(SaturatingAdd, StopsAtTheEndsOfTheRange) {
    constexpr std::int64_t i64_max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t i64_min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(saturating_add(40, 2), 42);
    EXPECT_EQ(saturating_add(i64_max, -1), i64_max - 1);
    // A sum overflows only when both operands share a sign, so the sign of b picks the end: 1
    // gives the maximum, -1 below gives the minimum.
    EXPECT_EQ(saturating_add(i64_max, 1), i64_max);
    EXPECT_EQ(saturating_add(i64_max - 3, i64_max), i64_max);
    EXPECT_EQ(saturating_add(i64_min, -1), i64_min);
    EXPECT_EQ(saturating_add(-5, i64_min), i64_min);
}

}  // namespace
}  // namespace sorvelt
