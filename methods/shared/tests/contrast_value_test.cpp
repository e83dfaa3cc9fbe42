// The value of a contrast of group means: equal means have none, whatever
// the coefficients' own rounding leaves of their sum.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "methods/shared/contrast_value.hpp"

namespace sorvelt {
namespace {

TEST(ContrastValue, EqualMeansHaveNoContrastAndOthersKeepTheirValue) {
    const double r = std::sqrt(20.0);
    const std::vector<double> trend = {-3 / r, -1 / r, 1 / r, 3 / r};
    const std::vector<double> thirds = {-1.0, 1.0 / 3, 1.0 / 3, 1.0 / 3};
    struct Case {
        const std::vector<double>& coefficients;
        std::vector<double> means;
        double value;
    };
    const Case cases[] = {
        {trend, {1, 1, 1, 1}, 0.0},
        {trend, {1e6, 1e6, 1e6, 1e6}, 0.0},
        {thirds, {0.7, 0.7, 0.7, 0.7}, 0.0},
        {trend, {0, 0, 0, 1}, 3 / r},
        {thirds, {0, 0, 0, 3}, 1.0},
        // A contrast far below its terms' size but above their rounding.
        {thirds, {1, 1, 1, 1 + 3e-12}, 1e-12},
    };
    for (const Case& c : cases) {
        const double psi = contrasts::contrast_value(c.coefficients, c.means);
        if (c.value == 0) {
            EXPECT_EQ(psi, 0.0) << c.means[0];
        } else {
            EXPECT_NEAR(psi, c.value, 2e-15) << c.means.back();
        }
    }
}

}  // namespace
}  // namespace sorvelt
