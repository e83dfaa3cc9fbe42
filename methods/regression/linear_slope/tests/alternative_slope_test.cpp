// The alternative slope read from canonical values: the entered slope first,
// then the null slope plus the difference, else nothing.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "methods/regression/linear_slope/alternative_slope.hpp"

namespace sorvelt::regression::linear_slope {
namespace {

TEST(AlternativeSlope, EnteredSlopeThenNullPlusDifference) {
    struct Case {
        IdMap<double> values;
        std::optional<double> slope;
    };
    const std::vector<Case> cases = {
        {{}, std::nullopt},
        {{{"slope", 0.8}}, 0.8},
        {{{"slope", 0.8}, {"slope_null", 0.1}, {"slope_difference", 0.5}}, 0.8},
        {{{"slope_null", 0.1}, {"slope_difference", 0.5}}, 0.6},
        {{{"slope_null", -0.25}, {"slope_difference", 0}}, -0.25},
        {{{"slope_null", 0.1}}, std::nullopt},
        {{{"slope_difference", 0.5}}, std::nullopt},
        {{{"slope_difference", 0.5}, {"sd_x", 2}}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(alternative_slope(c.values), c.slope) << c.values.size();
}

}  // namespace
}  // namespace sorvelt::regression::linear_slope
