#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "methods/shared/log_ratio.hpp"

namespace sorvelt::log_ratio {
namespace {

// √ln(1 + c²) from mpmath at 50 digits, rounded to the double; the form
// used from a CV of 0.01 up is within 6e-13 of it.
TEST(LogRatio, TheLogScaleSdOfACvKeepsItsDigitsDownToTheSmallestCv) {
    struct Case {
        double cv;
        double sd_log;
    };
    const Case cases[] = {
        {0.3, 0.29356037920852387},
        {0.01, 0.0099997500135407553},
        {1e-4, 9.9999999750000001e-05},
        {1e-8, 1e-8},
        {1e-17, 1e-17},
        {1e-300, 1e-300},
        {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::denorm_min()},
    };
    for (const Case& c : cases) {
        const double tolerance = c.cv >= 0.01 ? 6e-13 : 1e-15;
        EXPECT_NEAR(sd_log_of_cv(c.cv), c.sd_log, tolerance * c.sd_log) << c.cv;
        EXPECT_GT(sd_log_of_cv(c.cv), 0) << c.cv;
    }
}

}  // namespace
}  // namespace sorvelt::log_ratio
