#include <gtest/gtest.h>

#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

TEST(NormalLaw, PublishedPointsAndExactValues) {
    EXPECT_EQ(norm_cdf(0), 0.5);
    EXPECT_EQ(norm_quantile(0.5), 0.0);
    // The true quantile rounds to 1.959963984540054; AS 241 lands two units in
    // the last place below it, on the same double as CPython's
    // statistics.NormalDist, which transcribes the same algorithm.
    EXPECT_NEAR(norm_quantile(0.975), 1.959963984540054, 5e-16);
    EXPECT_EQ(norm_quantile(0.975), 1.9599639845400536);
}

TEST(NormalLaw, CdfAgreesWithBoostOverBothTails) {
    const boost::math::normal_distribution<long double> law;
    WorstError error("norm_cdf");
    for (double x = -37.5; x <= 8.5; x += 0.0625) error.relative(norm_cdf(x), boost::math::cdf(law, x), at("x", x));
    // The rounding of −x/√2 costs about 2·(x²/2)·1e-16 relative; 2e-13 covers x = −37.5.
    error.expect_below(2e-13);
}

TEST(NormalLaw, CdfIsAccurateToTwelveDigitsDownToMinusTwenty) {
    const boost::math::normal_distribution<long double> law;
    WorstError error("norm_cdf on [-20, 8]");
    for (double x = -20; x <= 8; x += 0.03125) error.relative(norm_cdf(x), boost::math::cdf(law, x), at("x", x));
    error.expect_below(1e-13);
}

TEST(NormalLaw, QuantileAgreesWithBoostFromTheFarTailToTheCentre) {
    const boost::math::normal_distribution<long double> law;
    WorstError error("norm_quantile");
    for (double e = -300; e <= -0.35; e += 0.25) {
        const double p = std::pow(10.0, e);
        error.relative(norm_quantile(p), boost::math::quantile(law, static_cast<long double>(p)), at("p", p));
        // Upper quantiles only where 1 − p is exact.
        if (p >= 1e-16) {
            const double upper = 1 - p;
            error.relative(norm_quantile(upper), boost::math::quantile(law, static_cast<long double>(upper)),
                           at("p", upper));
        }
    }
    for (double p = 0.001; p < 1; p += 0.001)
        error.relative(norm_quantile(p), boost::math::quantile(law, static_cast<long double>(p)), at("p", p));
    error.expect_below(1e-15);
}

// The batch gives norm_quantile's doubles entry by entry: both sides of the
// central region's edges at 0.075 and 0.925, the tails down to the smallest
// uniform draw, and the draws of many uniforms, in a length that leaves a
// partial block of four at the end.
TEST(NormalLaw, QuantileInPlaceGivesTheQuantileOfEveryEntry) {
    std::vector<double> p = {0.5,
                             0.075,
                             std::nextafter(0.075, 0.0),
                             std::nextafter(0.075, 1.0),
                             0.925,
                             std::nextafter(0.925, 0.0),
                             std::nextafter(0.925, 1.0),
                             1e-300,
                             0x1p-54,
                             1 - 0x1p-53,
                             0.3,
                             0.975,
                             1e-20,
                             0.01};
    std::uint64_t state = 0x9e3779b97f4a7c15u;
    for (int i = 0; i < 4001; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        p.push_back((static_cast<double>(state >> 11) + 0.5) * 0x1p-53);
    }
    std::vector<double> batch = p;
    norm_quantile_in_place(batch);
    for (std::size_t i = 0; i < p.size(); ++i)
        ASSERT_EQ(batch[i], norm_quantile(p[i])) << "p = " << p[i];
}

}  // namespace
}  // namespace sorvelt::dist
