/*
 * Checks orthant probabilities of correlated normals and the chance that their maximum exceeds a
 * level. At the limits of the correlation, and where one routine reduces to another, equality is
 * asked exactly or nearly so; elsewhere reference tables are compared under an error limit. The
 * tables come from include files whose rows fill the structs by position, so the field order must
 * agree on both sides.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/normal_orthant.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;
using Vector = std::vector<double>;

TEST(EquicorrelatedOrthant, IndependentAndFullyCorrelatedLimits) {
    const Vector means = {0.2, 1.5, -0.4};
    double product = 1;
    // Multiplied in the order of the means, since the comparison below is exact and another order
    // could round differently.
    for (double mean : means) product *= norm_cdf(mean - 0.3);
    EXPECT_EQ(equicorrelated_upper_orthant(means, 0.3, 0), product);
    // At correlation 1 the coordinates move together, so the smallest mean decides: Φ(−0.4 − 0.3).
    EXPECT_EQ(equicorrelated_upper_orthant(means, 0.3, 1), norm_cdf(-0.4 - 0.3));
    // A NaN mean is passed over at this limit: the smallest of NaN and 0.5 is taken as 0.5.
    EXPECT_EQ(equicorrelated_upper_orthant(Vector{NAN, 0.5}, 0.3, 1), norm_cdf(0.5 - 0.3));
}

// One mean: the factor integral must give back Φ(mean − c).
TEST(EquicorrelatedOrthant, OneCoordinateIsTheNormalLaw) {
    for (double rho : {0.01, 0.5, 0.99}) {
        for (double mean : {-2.0, 0.0, 1.3}) {
            EXPECT_NEAR(equicorrelated_upper_orthant(Vector{mean}, 0.4, rho), norm_cdf(mean - 0.4), 1e-14)
                << rho << " " << mean;
        }
    }
}

struct Equicorrelated {
    Vector means;
    double c;
    double rho;
    double probability;
};

struct TwoFactor {
    Vector means;
    Vector loadings;
    double c;
    double rho;
    double probability;
};

// The same include is read twice, and the macro picks the rows it yields; it is undefined
// afterwards so that the second reading does not bring these rows in again.
const Equicorrelated equicorrelated[] = {
#define EQUICORRELATED_ORTHANT_ROWS
#include "core/numeric/dist/tests/reference/multivariate_normal.inc"
#undef EQUICORRELATED_ORTHANT_ROWS
};

const TwoFactor two_factor[] = {
#define TWO_FACTOR_ORTHANT_ROWS
#include "core/numeric/dist/tests/reference/multivariate_normal.inc"
#undef TWO_FACTOR_ORTHANT_ROWS
};

// mvtnorm's Miwa algorithm on the equivalent lower orthants.
TEST(NormalOrthants, AgreeWithMvtnorm) {
    WorstError one("equicorrelated_upper_orthant against mvtnorm");
    for (const auto& row : equicorrelated) {
        one.absolute(equicorrelated_upper_orthant(row.means, row.c, row.rho), row.probability,
                     at("c", row.c, "rho", row.rho, "n", static_cast<double>(row.means.size())));
    }
    one.expect_below(1e-12);
    WorstError two("two_factor_upper_orthant against mvtnorm");
    for (const auto& row : two_factor) {
        two.absolute(two_factor_upper_orthant(row.means, row.loadings, row.c, row.rho), row.probability,
                     at("c", row.c, "rho", row.rho, "n", static_cast<double>(row.means.size())));
    }
    two.expect_below(1e-12);
}

TEST(TwoFactorOrthant, ReducesToOneFactor) {
    const Vector means = {0.3, -0.2, 0.9};
    // With equal loadings λ the correlation of a pair, ρ(λ² + 1 − λ²), is ρ itself, here 0.4.
    EXPECT_EQ(two_factor_upper_orthant(means, Vector{0.6, 0.6, 0.6}, 0.1, 0.4),
              equicorrelated_upper_orthant(means, 0.1, 0.4));
    // Two coordinates: one correlation ρ(λ1λ2 + √(1 − λ1²)√(1 − λ2²)).
    const double shared = 0.3 * 0.8 + std::sqrt(1 - 0.09) * std::sqrt(1 - 0.64);
    // Here shared is 0.24 + 0.9539 · 0.6 ≈ 0.8124, which gives a correlation of about 0.4062.
    EXPECT_EQ(two_factor_upper_orthant(Vector{0.3, -0.2}, Vector{0.3, 0.8}, 0.1, 0.5),
              equicorrelated_upper_orthant(Vector{0.3, -0.2}, 0.1, 0.5 * shared));
    double product = 1;
    for (double mean : means) product *= norm_cdf(mean - 0.1);
    // At ρ = 0 the coordinates are independent whatever the loadings are.
    EXPECT_EQ(two_factor_upper_orthant(means, Vector{0.2, 0.5, 0.9}, 0.1, 0), product);
}

// The probability that some of k equicorrelated standard normals exceeds c,
// from the normal tail itself, against mpmath down to tails of 1e-15
// (reference/make_tail_forms.py); 1 less the orthant would leave none of
// their digits. The limits ρ = 0 and ρ = 1 are closed forms.
TEST(EquicorrelatedMaximumExceedance, AgreesWithMpmathIntoTheTails) {
    struct Row {
        std::size_t k;
        double c;
        double rho;
        double want;
    };
    const Row rows[] = {
#include "core/numeric/dist/tests/reference/equicorrelated_maximum_exceedance.inc"
    };
    WorstError error("equicorrelated_maximum_exceedance");
    for (const Row& r : rows)
        error.relative(equicorrelated_maximum_exceedance(r.k, r.c, r.rho), r.want,
                       at("k", static_cast<double>(r.k), "c", r.c, "rho", r.rho));
    error.expect_below(1e-13);
    // This is 1 − (1 − q)³ with q = Φ(−8) ≈ 6.2e-16, taken through log1p and expm1 because 1 − q
    // itself would keep barely a digit of q. The ratio is compared, since the value, about
    // 1.9e-15, is nearly as small as the tolerance.
    EXPECT_NEAR(equicorrelated_maximum_exceedance(3, 8, 0) / (-std::expm1(3 * std::log1p(-norm_cdf(-8)))),
                1, 1e-15);
    EXPECT_EQ(equicorrelated_maximum_exceedance(3, 8, 1), norm_cdf(-8));
}

}  // namespace
}  // namespace sorvelt::dist
