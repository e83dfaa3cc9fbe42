// The binormal ROC core: the partial area's quadrature at its edges, the
// covariance of two areas against the variance of one, and Hanley &
// McNeil's table of area correlations read between its entries.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/numeric/dist/normal.hpp"
#include "methods/diagnostic/roc.hpp"
#include "methods/diagnostic/roc_setting.hpp"

namespace sorvelt::diagnostic {
namespace {

TEST(RocCore, TheWholeCurvesQuadratureMeetsItsClosedFormAndAnEmptyRangeIsNil) {
    for (const double a : {0.0, 1.2, 2.5}) {
        for (const double b : {0.5, 1.0, 2.0}) {
            EXPECT_NEAR(roc::partial_area(a, b, 0, 1), dist::norm_cdf(a / std::sqrt(1 + b * b)),
                        3e-15)
                << a << " " << b;
        }
    }
    // Empty and inverted ranges, also after the clamping to ±8.5: rates
    // below Φ(−8.5) all clamp to the same point.
    EXPECT_EQ(roc::partial_area(1.2, 1, 0.3, 0.3), 0.0);
    EXPECT_EQ(roc::partial_area(1.2, 1, 0.4, 0.3), 0.0);
    EXPECT_EQ(roc::partial_area(1.2, 1, 1e-300, 1e-200), 0.0);
}

TEST(RocCore, ThePartialDerivativesAreThoseOfTheWholeCurveWhenTheRangeIsWhole) {
    // Rates within (0, 1) that reach the ±8.5 ends give the whole curve's
    // f and g to rounding; f_g itself does not clamp.
    const roc::Derivatives whole = roc::f_g(1.2, 1, 0, 1);
    const roc::Derivatives nearly = roc::f_g(1.2, 1, dist::norm_cdf(-8.5), dist::norm_cdf(8.5));
    EXPECT_NEAR(nearly.f, whole.f, 1e-15);
    EXPECT_NEAR(nearly.g, whole.g, 1e-15);
    EXPECT_NEAR(whole.f, 0.19681085792857, 1e-13);
    EXPECT_NEAR(whole.g, -0.11808651475714, 1e-13);
}

TEST(RocCore, TwoIdenticalFullyCorrelatedCurvesCovaryAsOneVariesPlusTheCrossTerms) {
    // The variance leaves out the a–b cross terms that the covariance
    // carries: f·g·a·b in all, negative for positive a and b.
    struct Case {
        double auc, b, R, lower, upper;
    };
    const Case cases[] = {{0.8, 1, 1, 0, 1}, {0.85, 1.5, 2, 0, 1}, {0.9, 0.7, 0.5, 0, 0.2}};
    for (const Case& c : cases) {
        const roc_one::Setting setting{c.b, c.lower, c.upper, c.R, true};
        const auto index = setting.index("auc", c.auc);
        ASSERT_TRUE(index);
        const roc::BinormalCurve curve{index->a, c.b, index->f, index->g};
        const double cross = index->f * index->g * index->a * c.b;
        EXPECT_LT(cross, 0);
        EXPECT_NEAR(roc::binormal_covariance(curve, curve, c.R, 1, 1),
                    setting.variance(*index) + cross, 1e-15)
            << c.auc;
    }
    // Uncorrelated scores leave no covariance.
    const roc::BinormalCurve c1{1.2, 1, 0.2, -0.1};
    const roc::BinormalCurve c2{0.8, 1.4, 0.3, -0.05};
    EXPECT_EQ(roc::binormal_covariance(c1, c2, 1.5, 0, 0), 0.0);
    // Each of the four terms, with r_D and r_N apart.
    const double R = 1.5;
    const double rd = 0.6;
    const double rn = 0.3;
    EXPECT_NEAR(roc::binormal_covariance(c1, c2, R, rd, rn),
                0.2 * 0.3 * (rd + rn * 1.4 / R + rd * rd * 1.2 * 0.8 / 2) +
                    -0.1 * -0.05 * 1.4 * (rn * rn + R * rd * rd) / (2 * R) +
                    0.2 * -0.05 * rd * rd * 1.2 * 1.4 / 2 + 0.3 * -0.1 * rd * rd * 0.8 / 2,
                1e-16);
}

TEST(RocCore, HanleyMcNeilsTableIsReadBetweenItsEntries) {
    struct Case {
        double r, area, expected, tolerance;
    };
    const Case cases[] = {
        {0.5, 0.8, 0.45, 1e-15},       // an entry
        {0.51, 0.8125, 0.455, 1e-15},  // halfway between 0.45, 0.44, 0.47 and 0.46
        {0, 0.9, 0, 0},                // no correlation of the scores
        {0.01, 0.7, 0.01, 1e-17},      // half the first row
        {0.01, 0.7625, 0.01, 1e-17},
        {0.02, 0.9, 0.01, 1e-17},   // the first row itself
        {0.95, 0.8, 0.87, 1e-15},   // above 0.9: the last row
        {0.9, 0.975, 0.82, 1e-15},  // the last entry
        {0.3, 0.6, 0.27, 1e-15},    // below 0.70: the first column
        {0.3, 0.99, 0.16, 1e-15},   // above 0.975: the last column
        {-0.2, 0.8, 0, 0},          // a negative r clamps to 0
        {0.7, 0.85, 0.64, 1e-15},   // the row head 0.7000000000000001
        {0.82, 0.85, 0.77, 1e-15},  // and 0.8200000000000001
        {0.83, 0.7, 0.805, 1e-15},  // between 0.79 and 0.82
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(roc::hanley_mcneil_area_correlation(c.r, c.area), c.expected, c.tolerance)
            << c.r << " " << c.area;
    }
}

}  // namespace
}  // namespace sorvelt::diagnostic
