#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "methods/shared/required_input.hpp"

namespace sorvelt {
namespace {

TEST(RequiredInput, AnswersTheStoredValueOrMissingParameter) {
    const IdMap<double> none;
    EXPECT_EQ(inputs::required(none, "sd_within").error(),
              ComputeError::missing_parameter("sd_within"));

    const IdMap<double> nums{{"sd_within", 0.3},
                             {"log_ratio", std::numeric_limits<double>::quiet_NaN()}};
    EXPECT_EQ(inputs::required(nums, "sd_within"), 0.3);
    // A stored value that is no number is returned all the same.
    ASSERT_TRUE(inputs::required(nums, "log_ratio").has_value());
    EXPECT_TRUE(std::isnan(*inputs::required(nums, "log_ratio")));
    // Keys are compared exactly.
    EXPECT_EQ(inputs::required(nums, "SD_within").error(),
              ComputeError::missing_parameter("SD_within"));
}

}  // namespace
}  // namespace sorvelt
