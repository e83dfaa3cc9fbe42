/*
 * Checks the distribution function of a squared multiple correlation, its quantile and the largest
 * sample size it accepts. With a population value of zero the result is held to the incomplete
 * beta function, and elsewhere to tabulated 30-digit probabilities. The quantile is then checked
 * by feeding its result back into the distribution function, so a failure there can come from
 * either of the two. The last test ties the size limit to the point where the distribution
 * function starts to throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/programming_error.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/squared_multiple_correlation.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

TEST(SquaredMultipleCorrelation, NullLawIsABeta) {
    for (double m : {1.0, 3.0, 7.0}) {
        // The smallest size, m + 2, makes the second beta parameter (n − m − 1)/2 equal to ½: m =
        // 3 and n = 5 give beta(1.5, 0.5).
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

// The included rows fill these fields by position. All five are doubles, so a changed order would
// still compile and only show up as wrong values.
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
            // A step of 1e-12 to the left must already fall below p, which bounds how far the
            // result can lie above the root even where the law is flat.
            EXPECT_LT(squared_multiple_correlation_cdf(r2 - 1e-12, rho2, 4, 50), p);
        }
    }
}

// The largest n the mixture is summed at is the edge of the distribution
// function's own refusal, on both sides.
TEST(SquaredMultipleCorrelation, LargestSizeIsTheEdgeOfTheSummedMixture) {
    struct Edge {
        double rho2;
        double n;
    };
    const Edge edges[] = {{0.999, 139}, {0.99, 14016}, {0.9, 1541668}, {0.5, 69375018}};
    for (const Edge& e : edges) {
        EXPECT_EQ(squared_multiple_correlation_largest_n(e.rho2), e.n) << e.rho2;
    }
    for (double rho2 : {1e-9, 0.02, 0.3, 0.5, 0.9, 0.99, 0.999, 0.9999}) {
        const double n = squared_multiple_correlation_largest_n(rho2);
        // Skips an infinite limit, and keeps n small enough that n + 1 below is a different
        // double.
        if (!(n < 1e15)) continue;
        // Keeps n − m − 1 at least 1: a limit of 4 would give m = 2. Under n = 3 no m of 1 or more
        // fits, so only the refusal is checked.
        const double m = std::min(3.0, n - 2);
        if (m >= 1) {
            EXPECT_GE(squared_multiple_correlation_cdf(0.5, rho2, m, n), 0.0) << rho2;
        }
        EXPECT_THROW(squared_multiple_correlation_cdf(0.5, rho2, 1, n + 1), ProgrammingError) << rho2;
    }
    EXPECT_EQ(squared_multiple_correlation_largest_n(0), std::numeric_limits<double>::infinity());
    EXPECT_THROW(squared_multiple_correlation_largest_n(1), ProgrammingError);
    EXPECT_THROW(squared_multiple_correlation_largest_n(-0.1), ProgrammingError);
}

}  // namespace
}  // namespace sorvelt::dist
