// The binormal ROC core against R (the table's script names the versions):
// partial areas and their derivatives against integrate() and numerical
// differences, the intercept of a partial area against uniroot(), and the
// whole-curve variance against the pROC package's Obuchowski & McClish
// variance.

#include <gtest/gtest.h>

#include <cmath>

#include "core/numeric/dist/normal.hpp"
#include "methods/diagnostic/roc.hpp"
#include "methods/diagnostic/roc_setting.hpp"

namespace sorvelt::diagnostic {
namespace {

struct AreaCase {
    double a, b, lower, upper, area, f, g;
};
constexpr AreaCase areas[] = {
#define ROC_AREAS
#include "methods/diagnostic/tests/reference/roc_reference.inc"
#undef ROC_AREAS
};

struct InterceptCase {
    double auc, b, lower, upper, partial, a;
};
constexpr InterceptCase intercepts[] = {
#define ROC_INTERCEPTS
#include "methods/diagnostic/tests/reference/roc_reference.inc"
#undef ROC_INTERCEPTS
};

struct VarianceCase {
    double a, b, kappa, variance;
};
constexpr VarianceCase variances[] = {
#define ROC_VARIANCES
#include "methods/diagnostic/tests/reference/roc_reference.inc"
#undef ROC_VARIANCES
};

TEST(RocCoreReference, PartialAreasAndTheirDerivativesAgreeWithIntegrateInR) {
    ASSERT_GE(std::size(areas), 12u);
    for (const AreaCase& c : areas) {
        EXPECT_NEAR(roc::partial_area(c.a, c.b, c.lower, c.upper), c.area, 3e-15)
            << c.a << " " << c.b << " " << c.lower << " " << c.upper;
        // The differences carry about 1e-13 of their own error.
        const roc::Derivatives d = roc::f_g(c.a, c.b, c.lower, c.upper);
        EXPECT_NEAR(d.f, c.f, 1e-12) << c.a << " " << c.b << " " << c.lower << " " << c.upper;
        EXPECT_NEAR(d.g, c.g, 1e-12) << c.a << " " << c.b << " " << c.lower << " " << c.upper;
    }
}

TEST(RocCoreReference, ThePartialAreasInterceptAgreesWithUnirootInR) {
    ASSERT_GE(std::size(intercepts), 9u);
    for (const InterceptCase& c : intercepts) {
        const roc_one::Setting setting{c.b, c.lower, c.upper, 1, true};
        const auto index = setting.index("auc", c.auc);
        ASSERT_TRUE(index) << c.auc;
        EXPECT_NEAR(index->area, c.partial, 1e-16) << c.auc;
        EXPECT_NEAR(index->a, c.a, 1e-13) << c.auc << " " << c.b;
    }
}

TEST(RocCoreReference, WholeCurveVariancesAgreeWithPROC) {
    ASSERT_GE(std::size(variances), 8u);
    for (const VarianceCase& c : variances) {
        const roc_one::Setting setting{c.b, 0, 1, c.kappa, true};
        const auto index = setting.index("auc", dist::norm_cdf(c.a / std::sqrt(1 + c.b * c.b)));
        ASSERT_TRUE(index) << c.a;
        EXPECT_NEAR(setting.variance(*index), c.variance, 1e-13 * c.variance)
            << c.a << " " << c.b << " " << c.kappa;
    }
}

}  // namespace
}  // namespace sorvelt::diagnostic
