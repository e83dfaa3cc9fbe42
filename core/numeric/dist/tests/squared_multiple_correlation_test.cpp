#include <gtest/gtest.h>

#include <cmath>

#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/squared_multiple_correlation.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

TEST(SquaredMultipleCorrelation, NullLawIsABeta) {
    for (double m : {1.0, 3.0, 7.0}) {
        for (double n : {m + 2, 25.0, 300.0}) {
            for (double r2 : {0.01, 0.2, 0.75}) {
                EXPECT_EQ(squared_multiple_correlation_cdf(r2, 0, m, n), beta_inc_reg(m / 2, (n - m - 1) / 2, r2));
            }
        }
    }
}

TEST(SquaredMultipleCorrelation, EndsOfTheRange) {
    for (double rho2 : {0.0, 0.3, 0.95}) {
        EXPECT_EQ(squared_multiple_correlation_cdf(0, rho2, 3, 20), 0.0);
        EXPECT_EQ(squared_multiple_correlation_cdf(-0.5, rho2, 3, 20), 0.0);
        EXPECT_EQ(squared_multiple_correlation_cdf(1, rho2, 3, 20), 1.0);
    }
}

// A tiny ρ² reaches the beta law continuously.
TEST(SquaredMultipleCorrelation, SmallPopulationValueApproachesTheNullLaw) {
    for (double r2 : {0.05, 0.3}) {
        EXPECT_NEAR(squared_multiple_correlation_cdf(r2, 1e-12, 4, 40), squared_multiple_correlation_cdf(r2, 0, 4, 40),
                    1e-10);
    }
}

struct Point {
    double r2;
    double rho2;
    double m;
    double n;
    double probability;
};

// The mixture summed in full at 30 digits (mpmath), checked there against
// the route through the noncentral beta law given the predictors.
const Point precise[] = {
#define SQUARED_MULTIPLE_CORRELATION_ROWS
#include "core/numeric/dist/tests/reference/correlation_laws.inc"
#undef SQUARED_MULTIPLE_CORRELATION_ROWS
};

TEST(SquaredMultipleCorrelation, AgreesWithThePreciseMixture) {
    WorstError error("squared_multiple_correlation_cdf against 30-digit mixture");
    for (const auto& row : precise) {
        error.absolute(squared_multiple_correlation_cdf(row.r2, row.rho2, row.m, row.n), row.probability,
                       at("r2", row.r2, "rho2", row.rho2, "m", row.m, "n", row.n));
    }
    error.expect_below(2e-13);
}

TEST(SquaredMultipleCorrelation, QuantileInvertsTheDistributionFunction) {
    for (double rho2 : {0.0, 0.15, 0.6}) {
        for (double p : {0.05, 0.5, 0.95}) {
            const double r2 = squared_multiple_correlation_quantile(p, rho2, 4, 50);
            EXPECT_NEAR(squared_multiple_correlation_cdf(r2, rho2, 4, 50), p, 1e-13) << rho2 << " " << p;
            EXPECT_LT(squared_multiple_correlation_cdf(r2 - 1e-12, rho2, 4, 50), p);
        }
    }
}

}  // namespace
}  // namespace sorvelt::dist
