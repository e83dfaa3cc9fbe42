// Where a power search enters the doubling points: the line through the
// test's level at no size and the floor, the probe one doubling below what it
// predicts, the line through the floor and that probe, the line through the
// floor and twice the floor, and the cases that leave the plain doubling.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "core/engine/size_entry.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"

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

// z tests whose line both entries read exactly: the floor, the
// standardised difference and the target power.
struct ZCase {
    double floor, d, target;
};
constexpr ZCase z_cases[] = {
    {2, 0.5, 0.8}, {2, 0.2, 0.9}, {3, 0.8, 0.95}, {2, 0.05, 0.8}, {10, 0.01, 0.99}};

// The exponent of the doubling point nearest, by ratio, to the case's root.
int nearest_to_root(const ZCase& c) {
    return static_cast<int>(std::round(std::log2(z_root(c.d, c.target) / c.floor)));
}

TEST(DoublingEntry, TheDoublingPointNearestThePredictedSizeByRatio) {
    for (const ZCase& c : z_cases) {
        const int expected = nearest_to_root(c);
        EXPECT_EQ(
            doubling_entry(c.floor, z_power(c.d, c.floor), z_power(c.d, 2 * c.floor), c.target),
            expected)
            << c.d;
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
    EXPECT_EQ(doubling_entry(objective, 2, z_power(0.5, 2) - 0.8, 0.8, std::nullopt, 1e9), 5);
    EXPECT_EQ(calls, 1);
    // Twice the floor beyond the cap, or no value there: the plain doubling.
    EXPECT_EQ(doubling_entry(objective, 2, z_power(0.5, 2) - 0.8, 0.8, std::nullopt, 3), 1);
    auto refused = [](double) -> SizeValue {
        return std::unexpected(ComputeError::invalid_parameter("n", "too small"));
    };
    EXPECT_EQ(doubling_entry(refused, 2, z_power(0.5, 2) - 0.8, 0.8, std::nullopt, 1e9), 1);
}

// The power of the two-sided pooled t test at 5% for a standardised
// difference d with n per arm: at 2 per arm (2 degrees of freedom) it climbs
// far more slowly than a z test's.
double pooled_t_power(double d, double n) {
    const double df = 2 * n - 2;
    return dist::nct_outside(dist::t_quantile(0.975, df), df, d * std::sqrt(n / 2));
}

constexpr double one_sided_level = 0.024999999999999988;  // Φ(−1.959963984540054)

TEST(FloorLineExponent, ExactForAZTestWhoseLineStartsAtItsLevel) {
    for (const ZCase& c : z_cases)
        EXPECT_EQ(floor_line_exponent(c.floor, z_power(c.d, c.floor), one_sided_level, c.target),
                  nearest_to_root(c))
            << c.d;
}

TEST(FloorLineExponent, NoneWithoutAPowerAboveTheLevelAndBelowTheTarget) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double at_floor, level, target;
    };
    const Case cases[] = {
        {"the floor at the level", 0.025, 0.025, 0.8},
        {"the floor below the level", 0.01, 0.025, 0.8},
        {"the floor past the target", 0.85, 0.025, 0.8},
        {"a level of 0", 0.3, 0.0, 0.8},
        {"not a number", nan, 0.025, 0.8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(floor_line_exponent(2, c.at_floor, c.level, c.target), 0) << c.what;
}

TEST(EntryBesideProbe, TheDoublingPointNearestTheLineThroughTheFloorAndTheProbe) {
    // d = 0.5 at 80%: 63.8 per arm, nearest the fifth doubling of 2, from a
    // probe short of it (16, 32) or past it (128).
    for (const int probe : {3, 4, 6})
        EXPECT_EQ(entry_beside_probe(2, z_power(0.5, 2), probe,
                                     z_power(0.5, std::ldexp(2.0, probe)), 0.8),
                  5)
            << probe;
    // A probe short of the target sends the search above it, and one that
    // meets it keeps the search at or below it, whatever the line says.
    EXPECT_EQ(entry_beside_probe(2, 0.3, 4, 0.79, 0.8), 5);
    EXPECT_EQ(entry_beside_probe(2, 0.3, 4, 0.95, 0.8), 3);
    // No rising line, a floor that meets the target, or a power that is not
    // a probability: none.
    EXPECT_EQ(entry_beside_probe(2, 0.3, 4, 0.3, 0.8), 0);
    EXPECT_EQ(entry_beside_probe(2, 0.85, 4, 0.9, 0.8), 0);
    EXPECT_EQ(entry_beside_probe(2, 0.3, 4, 1.0, 0.8), 0);
}

TEST(DoublingEntry, ProbesOneDoublingBelowTheFloorLineWhenTheTestsLevelIsKnown) {
    std::vector<double> asked;
    auto z_test = [&](double n) -> SizeValue {
        asked.push_back(n);
        return z_power(0.5, n) - 0.8;
    };
    EXPECT_EQ(doubling_entry(z_test, 2, z_power(0.5, 2) - 0.8, 0.8, one_sided_level, 1e9), 5);
    EXPECT_EQ(asked, std::vector<double>{32});

    // The t test on 2 degrees of freedom, whose power there is far below a
    // z test's, is led to the same probe and entry.
    asked.clear();
    auto t_test = [&](double n) -> SizeValue {
        asked.push_back(n);
        return pooled_t_power(0.5, n) - 0.8;
    };
    EXPECT_EQ(doubling_entry(t_test, 2, pooled_t_power(0.5, 2) - 0.8, 0.8, 0.025, 1e9), 5);
    EXPECT_EQ(asked, std::vector<double>{32});

    // A level above the test's power at no size makes the floor's line
    // overshoot by four doublings; the line through the probe still enters
    // at 64.
    asked.clear();
    EXPECT_EQ(floor_line_exponent(2, z_power(0.5, 2), 0.06, 0.8), 9);
    EXPECT_EQ(doubling_entry(z_test, 2, z_power(0.5, 2) - 0.8, 0.8, 0.06, 1e9), 5);
    EXPECT_EQ(asked, std::vector<double>{512});
}

TEST(DoublingEntry, ProbesTwiceTheFloorWithoutALevelOrAProbeWithinTheCap) {
    std::vector<double> asked;
    auto objective = [&](double n) -> SizeValue {
        asked.push_back(n);
        return z_power(0.5, n) - 0.8;
    };
    EXPECT_EQ(doubling_entry(objective, 2, z_power(0.5, 2) - 0.8, 0.8, std::nullopt, 1e9), 5);
    EXPECT_EQ(asked, std::vector<double>{4});
    asked.clear();
    EXPECT_EQ(doubling_entry(objective, 2, z_power(0.5, 2) - 0.8, 0.8, one_sided_level, 20), 5);
    EXPECT_EQ(asked, std::vector<double>{4});
    // A refusal at the probe leaves the line through twice the floor.
    asked.clear();
    auto refused_beyond_ten = [&](double n) -> SizeValue {
        asked.push_back(n);
        if (n > 10) return std::unexpected(ComputeError::invalid_parameter("n", "too large"));
        return z_power(0.5, n) - 0.8;
    };
    EXPECT_EQ(
        doubling_entry(refused_beyond_ten, 2, z_power(0.5, 2) - 0.8, 0.8, one_sided_level, 1e9),
        5);
    EXPECT_EQ(asked, (std::vector<double>{32, 4}));
}

}  // namespace
}  // namespace sorvelt::engine
