#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "methods/shared/need.hpp"

namespace sorvelt {
namespace {

TEST(Need, AnswersTheStoredValueOrMissingParameter) {
    const IdMap<double> none;
    EXPECT_EQ(crossover_2x2::need(none, "sd_within").error(),
              ComputeError::missing_parameter("sd_within"));

    const IdMap<double> nums{{"sd_within", 0.3},
                             {"log_ratio", std::numeric_limits<double>::quiet_NaN()}};
    EXPECT_EQ(crossover_2x2::need(nums, "sd_within"), 0.3);
    // A stored value that is no number is returned all the same.
    ASSERT_TRUE(crossover_2x2::need(nums, "log_ratio").has_value());
    EXPECT_TRUE(std::isnan(*crossover_2x2::need(nums, "log_ratio")));
    // Keys are compared exactly.
    EXPECT_EQ(crossover_2x2::need(nums, "SD_within").error(),
              ComputeError::missing_parameter("SD_within"));
}

}  // namespace
}  // namespace sorvelt
