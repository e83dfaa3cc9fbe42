// The paired comparison's binormal pieces against the pROC package (the
// table's script names the versions): Obuchowski & McClish's variance of
// each area and covariance of the two, over the whole curve and over
// false-positive ranges, with different slopes and correlations.

#include <gtest/gtest.h>

#include "methods/diagnostic/roc.hpp"
#include "methods/diagnostic/roc_setting.hpp"

namespace sorvelt::diagnostic {
namespace {

struct PieceCase {
    double a1, b1, a2, b2, r_n, r_d, kappa, lower, upper, variance_1, variance_2, covariance;
};
constexpr PieceCase pieces[] = {
#define ROC_TWO_PIECES
#include "methods/diagnostic/roc_two/tests/reference/roc_two_reference.inc"
#undef ROC_TWO_PIECES
};

TEST(DiagnosticRocTwoReference, BinormalVariancesAndCovariancesAgreeWithPROC) {
    ASSERT_GE(std::size(pieces), 6u);
    for (const PieceCase& c : pieces) {
        const roc::Derivatives d1 = roc::f_g(c.a1, c.b1, c.lower, c.upper);
        const roc::Derivatives d2 = roc::f_g(c.a2, c.b2, c.lower, c.upper);
        const roc_one::Setting s1{c.b1, c.lower, c.upper, c.kappa, true};
        const roc_one::Setting s2{c.b2, c.lower, c.upper, c.kappa, true};
        EXPECT_NEAR(s1.variance({0, c.a1, d1.f, d1.g}), c.variance_1, 1e-13 * c.variance_1)
            << c.a1 << " " << c.lower << " " << c.upper;
        EXPECT_NEAR(s2.variance({0, c.a2, d2.f, d2.g}), c.variance_2, 1e-13 * c.variance_2)
            << c.a2 << " " << c.lower << " " << c.upper;
        const roc::BinormalCurve c1{c.a1, c.b1, d1.f, d1.g};
        const roc::BinormalCurve c2{c.a2, c.b2, d2.f, d2.g};
        EXPECT_NEAR(roc::binormal_covariance(c1, c2, c.kappa, c.r_d, c.r_n), c.covariance,
                    1e-13 * c.covariance)
            << c.a1 << " " << c.a2 << " " << c.lower << " " << c.upper;
    }
}

}  // namespace
}  // namespace sorvelt::diagnostic
