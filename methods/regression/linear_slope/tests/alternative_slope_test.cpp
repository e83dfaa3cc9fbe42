// The alternative slope read from canonical values as the effect's chosen
// variant gives it: the slope, or the null slope plus the difference, never
// the other variant's value; else nothing.

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "methods/regression/linear_slope/alternative_slope.hpp"

namespace sorvelt::regression::linear_slope {
namespace {

TEST(AlternativeSlope, AsTheChosenVariantGivesIt) {
    struct Case {
        IdMap<double> values;
        std::string_view variant;
        std::optional<double> slope;
    };
    const std::vector<Case> cases = {
        {{}, "slope", std::nullopt},
        {{{"slope", 0.8}}, "slope", 0.8},
        {{{"slope", 0.8}, {"slope_null", 0.1}, {"slope_difference", 0.5}}, "slope", 0.8},
        {{{"slope", 0.8}, {"slope_null", 0.1}, {"slope_difference", 0.5}}, "slope_difference", 0.6},
        {{{"slope_null", 0.1}, {"slope_difference", 0.5}}, "slope", std::nullopt},
        {{{"slope_null", 0.1}, {"slope_difference", 0.5}}, "slope_difference", 0.6},
        {{{"slope_null", -0.25}, {"slope_difference", 0}}, "slope_difference", -0.25},
        {{{"slope", 0.8}, {"slope_null", 0.1}}, "slope_difference", std::nullopt},
        {{{"slope_difference", 0.5}}, "slope_difference", std::nullopt},
        {{{"slope_difference", 0.5}, {"sd_x", 2}}, "slope_difference", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(alternative_slope(c.values, c.variant), c.slope) << c.values.size() << c.variant;
}

}  // namespace
}  // namespace sorvelt::regression::linear_slope
