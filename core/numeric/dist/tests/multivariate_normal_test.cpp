#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "core/numeric/dist/bivariate_normal.hpp"
#include "core/numeric/dist/multivariate_normal.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::dist {
namespace {

using testing::WorstError;

constexpr double inf = INFINITY;

using Vector = std::vector<double>;

std::string describe(const Vector& lower, const Vector& upper, const Vector& correlation) {
    std::string text;
    for (const Vector* v : {&lower, &upper, &correlation}) {
        text += "{";
        for (double x : *v) text += testing::at("", x).substr(1) + " ";
        text += "} ";
    }
    return text;
}

const Vector identity3 = {1, 0, 0, 0, 1, 0, 0, 0, 1};

TEST(MultivariateNormal, OneAndTwoDimensionsInClosedForm) {
    EXPECT_EQ(mvn_probability(Vector{-0.3}, Vector{1.7}, Vector{1}), norm_cdf(1.7) - norm_cdf(-0.3));
    EXPECT_EQ(mvn_probability(Vector{1.0}, Vector{-1.0}, Vector{1}), 0.0);
    const Vector r2 = {1, 0.6, 0.6, 1};
    const double rectangle = bvn_cdf(1.2, 0.8, 0.6) - bvn_cdf(-0.5, 0.8, 0.6) - bvn_cdf(1.2, -1, 0.6) +
                             bvn_cdf(-0.5, -1, 0.6);
    EXPECT_NEAR(mvn_probability(Vector{-0.5, -1}, Vector{1.2, 0.8}, r2), rectangle, 1e-16);
    EXPECT_EQ(mvn_probability(Vector{-inf, -inf}, Vector{0.3, -0.2}, r2), bvn_cdf(0.3, -0.2, 0.6));
}

// With independent coordinates the outer integral has a constant integrand.
TEST(MultivariateNormal, IdentityCorrelationGivesTheProduct) {
    const Vector cases[][2] = {
        {{-1, -0.5, -inf}, {1.2, 0.7, 0.3}},
        {{-inf, -inf, -inf}, {0, 0, 0}},
        {{0.2, -3, -2}, {inf, 1, 2}},
    };
    for (const auto& [lower, upper] : cases) {
        double product = 1;
        for (int i = 0; i < 3; ++i) product *= norm_cdf(upper[i]) - norm_cdf(lower[i]);
        EXPECT_NEAR(mvn_probability(lower, upper, identity3), product, 1e-12) << describe(lower, upper, identity3);
    }
    const Vector identity4 = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_NEAR(mvn_probability(Vector{-1, -inf, 0, -2}, Vector{1, 0.5, inf, 2}, identity4),
                (norm_cdf(1) - norm_cdf(-1)) * norm_cdf(0.5) * 0.5 * (norm_cdf(2) - norm_cdf(-2)), 1e-12);
}

// A first coordinate whose lower limit lies above its upper one holds no
// probability; ordering the two ends would integrate the reversed range.
TEST(MultivariateNormal, EmptyFirstRangeGivesZero) {
    const Vector r3 = {1, 0.3, 0.5, 0.3, 1, -0.2, 0.5, -0.2, 1};
    EXPECT_EQ(mvn_probability(Vector{1, -inf, -inf}, Vector{-1, 1, 1}, r3), 0.0);
    EXPECT_EQ(mvn_probability(Vector{1, -inf}, Vector{-1, 1}, Vector{1, 0.4, 0.4, 1}, LinearCut{1, 1, -inf, 2}), 0.0);
}

struct Rectangle {
    Vector lower;
    Vector upper;
    Vector correlation;
    double probability;
};

const Rectangle from_mvtnorm[] = {
#define RECTANGLE_ROWS
#include "core/numeric/dist/tests/reference/multivariate_normal.inc"
#undef RECTANGLE_ROWS
};

// mvtnorm's Miwa algorithm (about 2e-13 itself). The earlier coordinates are
// integrated on the probability scale w = Φ(z): where a conditional range
// reaches far into a tail (an infinite limit, or a finite one several
// standard deviations out given an extreme earlier value) the integrand
// approaches its end value like a power of w near 0 or 1, which the fixed
// 64-point rule resolves only to about 1e-6. Ranges that stay in the bulk
// come out to about 1e-12.
TEST(MultivariateNormal, AgreesWithMvtnorm) {
    WorstError bulk("mvn_probability, d = 3, finite limits");
    WorstError nested("mvn_probability, d = 4, finite limits");
    WorstError open("mvn_probability, d = 3 and 4, some limit infinite");
    for (const auto& row : from_mvtnorm) {
        bool all_finite = true;
        for (double x : row.lower) all_finite = all_finite && std::isfinite(x);
        for (double x : row.upper) all_finite = all_finite && std::isfinite(x);
        auto& error = !all_finite ? open : row.upper.size() == 3 ? bulk : nested;
        error.absolute(mvn_probability(row.lower, row.upper, row.correlation), row.probability,
                       describe(row.lower, row.upper, row.correlation));
    }
    bulk.expect_below(1e-11);
    nested.expect_below(5e-7);
    open.expect_below(1e-5);
}

struct CutCase {
    Vector lower;
    Vector upper;
    Vector correlation;
    Vector cut;
    double probability;
};

const CutCase cut_cases[] = {
#define CUT_ROWS
#include "core/numeric/dist/tests/reference/normal_integrals.inc"
#undef CUT_ROWS
};

// Integrated at 30 digits (mpmath) from the conditional laws.
TEST(MultivariateNormal, LinearCutAgreesWithPreciseIntegrals) {
    WorstError error("mvn_probability with a linear cut");
    for (const auto& row : cut_cases) {
        const LinearCut cut{row.cut[0], row.cut[1], row.cut[2], row.cut[3]};
        error.absolute(mvn_probability(row.lower, row.upper, row.correlation, cut), row.probability,
                       describe(row.lower, row.upper, row.correlation) + describe(row.cut, {}, {}));
    }
    error.expect_below(1e-6);
}

// A cut with both bounds infinite changes nothing; in two dimensions the
// rectangle is then integrated instead of evaluated in closed form.
TEST(MultivariateNormal, UnboundedCutChangesNothing) {
    const LinearCut open{0.7, 1.3, -inf, inf};
    const Vector r2 = {1, -0.4, -0.4, 1};
    EXPECT_NEAR(mvn_probability(Vector{-1, -0.5}, Vector{1.5, 2}, r2, open),
                mvn_probability(Vector{-1, -0.5}, Vector{1.5, 2}, r2), 1e-14);
    const Vector r3 = {1, 0.3, 0.5, 0.3, 1, -0.2, 0.5, -0.2, 1};
    EXPECT_NEAR(mvn_probability(Vector{-1, -0.5, -2}, Vector{1.2, 0.7, 0.3}, r3, open),
                mvn_probability(Vector{-1, -0.5, -2}, Vector{1.2, 0.7, 0.3}, r3), 1e-15);
}

// Limits of 8 and beyond put the ends of the first (or second) coordinate's
// piece within a few units in the last place of 1, where some of the rule's
// nodes round to 1 and have no normal quantile. The piece's mass is below
// 1e-15; the call answers instead of stopping.
TEST(MultivariateNormal, PiecesAtTheEndOfTheScaleAnswer) {
    const auto& rule = gauss_legendre_64();
    const double c = norm_cdf(8.0);
    ASSERT_LT(c, 1.0);
    bool some_node_rounds_to_one = false;
    for (double t : rule.nodes) some_node_rounds_to_one |= (1 + c) / 2 + (1 - c) / 2 * t >= 1;
    ASSERT_TRUE(some_node_rounds_to_one);

    const Vector r3 = {1, 0.3, 0.5, 0.3, 1, -0.2, 0.5, -0.2, 1};
    const Vector r4 = {1, .5, .5, .5, .5, 1, .5, .5, .5, .5, 1, .5, .5, .5, .5, 1};
    for (double limit : {7.9, 8.0, 8.1, 8.25, 8.3, 9.0}) {
        EXPECT_NEAR(mvn_probability(Vector{limit, -inf, -inf}, Vector{inf, 1, 2}, r3), 0.0, 1e-15) << limit;
        EXPECT_NEAR(mvn_probability(Vector{-inf, limit, -inf, -inf}, Vector{inf, inf, 1, 1}, r4), 0.0, 1e-15) << limit;
        EXPECT_NEAR(mvn_probability(Vector{limit, -inf}, Vector{inf, inf}, Vector{1, 0.5, 0.5, 1},
                                    LinearCut{1, 1, -inf, inf}),
                    1 - norm_cdf(limit), 1e-15)
            << limit;
    }
    // Ends exactly one and two units below 1.
    const double one_below = 1 - 0x1p-53;
    const double two_below = 1 - 0x1p-52;
    EXPECT_NEAR(mvn_probability(Vector{norm_quantile(two_below), -inf, -inf}, Vector{norm_quantile(one_below), 0, 0}, r3),
                0.0, 1e-16);
}

TEST(MultivariateNormal, RegularityCheck) {
    EXPECT_TRUE(mvn_is_regular(identity3, 3));
    EXPECT_TRUE(mvn_is_regular(Vector{1, 0.99, 0.99, 1}, 2));
    EXPECT_FALSE(mvn_is_regular(Vector{1, 1, 1, 1}, 2));
    EXPECT_FALSE(mvn_is_regular(Vector{1, 0.3, 0.3}, 2));
    EXPECT_FALSE(mvn_is_regular(Vector{}, 0));
    EXPECT_FALSE(mvn_is_regular(Vector{1, NAN, NAN, 1}, 2));
    // A pivot of 1e-12 passes the probability's own check but fails here.
    const double rho = std::sqrt(1 - 1e-12);
    EXPECT_FALSE(mvn_is_regular(Vector{1, rho, rho, 1}, 2));
    EXPECT_NO_THROW(mvn_probability(Vector{-inf, -inf}, Vector{0, 0}, Vector{1, rho, rho, 1}));
    // Six dimensions are fine here although mvn_probability takes at most four.
    Vector big(36, 0.2);
    for (int i = 0; i < 6; ++i) big[i * 7] = 1;
    EXPECT_TRUE(mvn_is_regular(big, 6));
}

}  // namespace
}  // namespace sorvelt::dist
