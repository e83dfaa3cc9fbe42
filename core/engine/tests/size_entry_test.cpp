// Where a power search enters the doubling points: the probit line through
// the floor and twice the floor, and the cases that leave the plain doubling.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/engine/size_entry.hpp"
#include "core/numeric/dist/normal.hpp"

namespace sorvelt::engine {
namespace {

// A one-sided z test of a standardised difference d: its probit is exactly a
// line in √n, so the line through two sizes meets the target at the root.
double z_power(double d, double n) {
    return dist::norm_cdf(d * std::sqrt(n / 2) - 1.959963984540054);
}

// The size at which z_power reaches the power.
double z_root(double d, double power) {
    const double s = (dist::norm_quantile(power) + 1.959963984540054) / d;
    return 2 * s * s;
}

TEST(DoublingEntry, TheDoublingPointNearestThePredictedSizeByRatio) {
    struct Case {
        double floor, d, target;
    };
    const Case cases[] = {
        {2, 0.5, 0.8}, {2, 0.2, 0.9}, {3, 0.8, 0.95}, {2, 0.05, 0.8}, {10, 0.01, 0.99}};
    for (const Case& c : cases) {
        const double root = z_root(c.d, c.target);
        const int expected = static_cast<int>(std::round(std::log2(root / c.floor)));
        EXPECT_EQ(
            doubling_entry(c.floor, z_power(c.d, c.floor), z_power(c.d, 2 * c.floor), c.target),
            expected)
            << c.d << " root " << root;
    }
    // 63.8 per arm for d = 0.5 at 80%: 64 is the fifth doubling of 2.
    EXPECT_EQ(doubling_entry(2, z_power(0.5, 2), z_power(0.5, 4), 0.8), 5);
}

TEST(DoublingEntry, ThePlainDoublingWithoutARisingLineBeyondTwiceTheFloor) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double at_floor, at_twice, target;
    };
    const Case cases[] = {
        {"flat", 0.3, 0.3, 0.8},
        {"falling", 0.4, 0.3, 0.8},
        {"met at twice the floor", 0.5, 0.85, 0.8},
        {"a power of 0", 0.0, 0.3, 0.8},
        {"a power of 1", 0.3, 1.0, 0.8},
        {"not a number", nan, 0.3, 0.8},
        {"a target of 1", 0.3, 0.4, 1.0},
        {"predicted below four times the floor", 0.3, 0.7, 0.8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(doubling_entry(2, c.at_floor, c.at_twice, c.target), 1) << c.what;
    // A line that rises by next to nothing predicts a size past any cap.
    EXPECT_EQ(doubling_entry(2, 0.3, 0.3 + 1e-12, 0.8), 62);
}

TEST(DoublingEntry, ReadsThePowersOffTheObjective) {
    int calls = 0;
    auto objective = [&](double n) -> SizeValue {
        ++calls;
        return z_power(0.5, n) - 0.8;
    };
    EXPECT_EQ(doubling_entry(objective, 2, z_power(0.5, 2) - 0.8, 0.8, 1e9), 5);
    EXPECT_EQ(calls, 1);
    // Twice the floor beyond the cap, or no value there: the plain doubling.
    EXPECT_EQ(doubling_entry(objective, 2, z_power(0.5, 2) - 0.8, 0.8, 3), 1);
    auto refused = [](double) -> SizeValue {
        return std::unexpected(ComputeError::invalid_parameter("n", "too small"));
    };
    EXPECT_EQ(doubling_entry(refused, 2, z_power(0.5, 2) - 0.8, 0.8, 1e9), 1);
}

}  // namespace
}  // namespace sorvelt::engine
