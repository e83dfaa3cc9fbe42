/*
 * Checks bvn_cdf(a, b, rho), the probability that two standard normals with correlation rho stay
 * below a and b. Closed forms cover degenerate correlations, infinite limits and the origin; a
 * comparison of neighbouring correlations covers the change of method; two included tables supply
 * reference values elsewhere. Errors are taken as absolute throughout, because the probability can
 * be zero or tiny.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/numeric/dist/bivariate_normal.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

constexpr double inf = INFINITY;

TEST(BivariateNormal, ClosedFormsAtTheEdges) {
    for (double a : {-2.0, -0.4, 0.0, 1.3}) {
        for (double b : {-1.1, 0.2, 2.5}) {
            EXPECT_EQ(bvn_cdf(a, b, 0), norm_cdf(a) * norm_cdf(b));
            // At ρ = 1 the variables coincide, so both limits hold when the smaller does. At ρ =
            // −1 the second is minus the first, which must lie between −b and a: Φ(a) + Φ(b) − 1,
            // or nothing when a < −b, as for a = −2, b = −1.1.
            EXPECT_EQ(bvn_cdf(a, b, 1), norm_cdf(std::min(a, b)));
            EXPECT_NEAR(bvn_cdf(a, b, -1), std::max(0.0, norm_cdf(a) + norm_cdf(b) - 1), 2e-16);
            for (double rho : {-0.95, -0.3, 0.6, 0.99}) {
                EXPECT_EQ(bvn_cdf(inf, b, rho), norm_cdf(b));
                EXPECT_EQ(bvn_cdf(a, inf, rho), norm_cdf(a));
                EXPECT_EQ(bvn_cdf(a, -inf, rho), 0.0);
                EXPECT_EQ(bvn_cdf(-inf, b, rho), 0.0);
            }
        }
    }
    EXPECT_EQ(bvn_cdf(inf, inf, 0.4), 1.0);
}

// At the origin the quadrant probability is ¼ + asin(ρ)/(2π): 1/3 at ρ = ½.
TEST(BivariateNormal, QuadrantAtTheOrigin) {
    EXPECT_NEAR(bvn_cdf(0, 0, 0.5), 1.0 / 3, 1e-16);
    // The values bracket the switch of method at 0.925 for both signs and reach close to ±1.
    for (double rho : {-0.999, -0.93, -0.92, -0.5, 0.1, 0.7, 0.924, 0.926, 0.9999}) {
        EXPECT_NEAR(bvn_cdf(0, 0, rho), 0.25 + std::asin(rho) / (2 * std::numbers::pi), 2e-16) << rho;
    }
}

// The expansion about |ρ| = 1 takes over at |ρ| = 0.925; on either side of
// the switch the two forms give the same probability.
TEST(BivariateNormal, FormsAgreeAcrossTheSwitch) {
    WorstError error("bvn_cdf across |rho| = 0.925");
    for (double sign : {-1.0, 1.0}) {
        const double above = sign * 0.925;
        // The neighbouring double towards zero is about 1e-16 away, and the probability changes
        // with ρ at a rate below 0.43 here, so any visible difference comes from the two forms and
        // not from the step.
        const double below = std::nextafter(above, 0.0);
        for (double a : {-3.0, -1.2, 0.0, 0.4, 2.2}) {
            for (double b : {-2.0, -0.1, 0.9, 3.1}) {
                error.absolute(bvn_cdf(a, b, below), bvn_cdf(a, b, above), at("a", a, "b", b, "rho", above));
            }
        }
    }
    error.expect_below(1e-12);
}

struct Point {
    double a;
    double b;
    double rho;
    double probability;
};

// Integrated from the definition at 30 digits (mpmath), including
// correlations within 1e-4 of ±1.
const Point precise[] = {
#define BIVARIATE_PRECISE_ROWS
#include "core/numeric/dist/tests/reference/normal_integrals.inc"
#undef BIVARIATE_PRECISE_ROWS
};

TEST(BivariateNormal, AgreesWithTheIntegralOfItsDefinition) {
    WorstError error("bvn_cdf against 30-digit quadrature");
    for (const auto& point : precise) {
        error.absolute(bvn_cdf(point.a, point.b, point.rho), point.probability, at("a", point.a, "b", point.b, "rho", point.rho));
    }
    // Storing the reference as a double costs at most about 6e-17, which leaves nearly all of the
    // tolerance to bvn_cdf.
    error.expect_below(1e-15);
}

// The correlation matrix is stored flat; for two variables element 1 is the off-diagonal entry,
// the same by rows or by columns, and serves as rho.
struct Rectangle {
    std::vector<double> lower;
    std::vector<double> upper;
    std::vector<double> correlation;
    double probability;
};

// R's mvtnorm (Genz's bivariate algorithm inside pmvnorm).
const Rectangle from_mvtnorm[] = {
#define BIVARIATE_ROWS
#include "core/numeric/dist/tests/reference/multivariate_normal.inc"
#undef BIVARIATE_ROWS
};

TEST(BivariateNormal, AgreesWithMvtnorm) {
    WorstError error("bvn_cdf against mvtnorm");
    for (const auto& row : from_mvtnorm) {
        error.absolute(bvn_cdf(row.upper[0], row.upper[1], row.correlation[1]), row.probability,
                       at("a", row.upper[0], "b", row.upper[1], "rho", row.correlation[1]));
    }
    error.expect_below(1e-15);
}

}  // namespace
}  // namespace sorvelt::dist
