#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/numeric/dist/binomial.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/incomplete_beta_large.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

struct BetaRow {
    double a;
    double b;
    double x;
    long double lower;
    long double upper;
};

constexpr BetaRow beta_rows[] = {
#include "core/numeric/dist/tests/reference/incomplete_beta_large.inc"
};

constexpr BetaRow extreme_ratio_rows[] = {
#include "core/numeric/dist/tests/reference/incomplete_beta_extreme_ratios.inc"
};

struct GammaLimitRow {
    double a;
    double b;
    double x;
    long double value;
};

constexpr GammaLimitRow gamma_limit_rows[] = {
#include "core/numeric/dist/tests/reference/incomplete_beta_gamma_limit.inc"
};

// Against the density integrated by mpmath, shapes from 1e4 to 1e30, x from
// 26 standard deviations below the mean to 26 above: the tail beyond x
// relative to itself (the stated 1e-16·|ℓ(x)| reaches 1e-13 at the deepest),
// the value in absolute terms.
TEST(IncompleteBetaLarge, AgreesWithMpmathInBothTails) {
    WorstError tail("beta_tails_large, the tail beyond x (relative)");
    WorstError value("beta_inc_reg at min(a, b) >= 1e4 (absolute)");
    for (const BetaRow& row : beta_rows) {
        const std::string where = at("a", row.a) + " " + at("b", row.b) + " " + at("x", row.x);
        const detail::BetaTails got = detail::beta_tails_large(row.a, row.b, row.x, 1 - row.x);
        if (row.lower <= row.upper) {
            if (row.lower > 1e-300L) tail.relative(got.lower, row.lower, where);
        } else if (row.upper > 1e-300L) {
            tail.relative(got.upper, row.upper, where + " upper");
        }
        value.absolute(beta_inc_reg(row.a, row.b, row.x), row.lower, where);
    }
    tail.expect_below(2e-13);
    value.expect_below(3e-15);
}

// One shape up to 1e304 times the other, where the variance, μt and a/(μt)
// underflow or overflow in their plain forms (the value was 0 or 1 a
// standard deviation from the mean), and shapes whose sum passes the largest
// double: to the accuracy of the ordinary shapes. Swapping the shapes and
// exchanging x with 1 − x, given apart as a caller that knows it gives it,
// swaps the tails. Where the doubles cannot resolve a standard deviation
// beside the mean, x is the double nearest the mean or a neighbour, each far
// in a tail but at 0.5 for equal shapes. The deepest tails, 26 standard
// deviations out (1e-128 to 1e-181), come within 2.1e-13.
TEST(IncompleteBetaLarge, AgreesWithMpmathAtExtremeRatiosOfShapes) {
    WorstError tail("beta_tails_large at extreme ratios, the tail beyond x (relative)");
    WorstError swapped("beta_tails_large with the shapes swapped, the tail beyond x (relative)");
    WorstError value("beta_inc_reg at extreme ratios (absolute)");
    for (const BetaRow& row : extreme_ratio_rows) {
        const std::string where = at("a", row.a) + " " + at("b", row.b) + " " + at("x", row.x);
        const detail::BetaTails got = detail::beta_tails_large(row.a, row.b, row.x, 1 - row.x);
        const detail::BetaTails mirror = detail::beta_tails_large(row.b, row.a, 1 - row.x, row.x);
        if (row.lower <= row.upper) {
            tail.relative(got.lower, row.lower, where);
            swapped.relative(mirror.upper, row.lower, where);
        } else {
            tail.relative(got.upper, row.upper, where + " upper");
            swapped.relative(mirror.lower, row.upper, where + " upper");
        }
        value.absolute(beta_inc_reg(row.a, row.b, row.x), row.lower, where);
    }
    tail.expect_below(3e-13);
    swapped.expect_below(3e-13);
    value.expect_below(3e-15);
}

// Quantiles below 2⁻¹²⁰, from the gamma limit's chi-square quantile: the
// incomplete beta by its quadrature puts p between its values 1e-13 either
// side of the quantile, in both tails and at the median.
TEST(IncompleteBetaLarge, QuantilesBelowTwoToTheMinus120) {
    for (const auto& [a, b] : {std::pair{1e4, 1e100}, std::pair{1e4, 1.7e308}, std::pair{3e7, 1e250},
                               std::pair{1e15, 1e300}, std::pair{1e30, 1e280}}) {
        for (double p : {1e-300, 1e-6, 0.5, 0.975}) {
            const double q = beta_quantile_reg(p, a, b);
            ASSERT_LT(q, 0x1p-120) << at("a", a, "b", b, "p", p);
            EXPECT_LE(beta_inc_reg(a, b, q * (1 - 1e-13)), p * (1 + 1e-12)) << at("a", a, "b", b, "p", p);
            EXPECT_GE(beta_inc_reg(a, b, q * (1 + 1e-13)), p * (1 - 1e-12)) << at("a", a, "b", b, "p", p);
        }
    }
}

// The quantile search at large shapes decides the midpoints beyond two
// points bracketing the root without evaluating them: it must end on the
// same double as the halving that evaluates every midpoint.
TEST(IncompleteBetaLarge, QuantileSearchMatchesTheFullHalving) {
    const auto full_halving = [](double p, double a, double b) {
        double lo = 0.0;
        double hi = 1.0;
        for (int step = 0; step < 120; ++step) {
            const double mid = (lo + hi) / 2;
            if (!(mid > lo && mid < hi)) break;
            (beta_inc_reg(a, b, mid) < p ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    };
    for (const auto& [a, b] : {std::pair{1e4, 1e4}, std::pair{1e4, 1.3e4}, std::pair{2.5e4, 1e6}, std::pair{1e6, 3e4},
                               std::pair{1e4, 1e15}, std::pair{1e9, 1e9}, std::pair{1e15, 1e15}}) {
        for (double p : {1e-300, 1e-120, 1e-20, 1e-6, 0.05, 0.5, 0.8, 0.999, 1 - 1e-12, 1 - 1e-16}) {
            EXPECT_EQ(beta_quantile_reg(p, a, b), full_halving(p, a, b)) << at("a", a, "b", b, "p", p);
        }
    }
}

// b so large that 1 − x is 1 beside the law's bulk (found by fuzzing, where
// the complement's fraction ran on for ever): past the fraction's switch the
// gamma limit, to 1e-13; below it the fraction itself, to about its stated
// (|a ln x| + |b ln(1 − x)| + 30)·1e-16 (a factor 3 for "about").
TEST(IncompleteBetaLarge, TheGammaLimitWhereOneMinusXIsOne) {
    WorstError limit("beta_inc_reg by the gamma limit (relative)");
    WorstError fraction("beta_inc_reg by the fraction (relative, in units of its stated error)");
    for (const GammaLimitRow& row : gamma_limit_rows) {
        const std::string where = at("a", row.a) + " " + at("b", row.b) + " " + at("x", row.x);
        const double got = beta_inc_reg(row.a, row.b, row.x);
        if (row.x >= (row.a + 1) / (row.a + row.b + 2)) {
            limit.relative(got, row.value, where);
        } else {
            const double stated = 3e-16 * (row.a * std::fabs(std::log(row.x)) + row.b * row.x + 30);
            fraction.absolute(std::fabs(got / static_cast<double>(row.value) - 1) / stated, 0.0L, where);
        }
    }
    limit.expect_below(1e-13);
    fraction.expect_below(1.0);
}

// The continued fraction just below the switch and the quadrature from it:
// within the fraction's error there, which its factor's exponents of 1e5 and
// more bring to 3e-10 at b = 1e9; the smaller shape moves by one unit in the
// last place.
TEST(IncompleteBetaLarge, SwitchIsContinuous) {
    WorstError error("beta_inc_reg across min(a, b) = 1e4 (absolute)");
    const double a = detail::large_beta_shape;
    const double below = std::nextafter(a, 0.0);
    for (double b : {1e4, 3e5, 1e9}) {
        const double mean = a / (a + b);
        const double sd = std::sqrt(a * b / ((a + b) * (a + b) * (a + b + 1)));
        for (double k : {-12.0, -3.0, -1.0, 0.0, 0.5, 2.0, 6.0}) {
            const double x = mean + k * sd;
            error.absolute(beta_inc_reg(a, b, x), beta_inc_reg(below, b, x), at("b", b) + " " + at("k", k));
        }
    }
    error.expect_below(1e-9);
}

// From 45 standard deviations above the mean beta_inc_reg answers 1 without
// integrating. The quadrature rounds to the same 1, bit for bit, so the
// shortcut changes no value; at a ratio of shapes of 1e285 it answers at once.
TEST(IncompleteBetaLarge, FarAboveTheMeanTheValueIsOne) {
    for (double a : {1e4, 1e9, 1e15}) {
        for (double b : {1e4, 3e7, 1e30, 1e300}) {
            const double r = a + b;
            const double mean = a / r;
            const double sd = std::sqrt(mean) * std::sqrt(b / r) / std::sqrt(r + 1);
            for (double k : {45.0, 46.0, 80.0, 1e3}) {
                const double x = mean + k * sd * (1 + 1e-12);
                if (!(x < 1)) continue;
                EXPECT_EQ(detail::beta_tails_large(a, b, x, 1 - x).lower, 1.0) << at("a", a, "b", b, "k", k);
                EXPECT_EQ(beta_inc_reg(a, b, x), 1.0) << at("a", a, "b", b, "k", k);
            }
        }
    }
}

// Below the mode, once the bound x·f(x) falls under the smallest subnormal,
// beta_inc_reg answers 0 without integrating; the quadrature gives the same 0
// where it is accurate, and just inside the bound it still answers a tail.
TEST(IncompleteBetaLarge, FarBelowTheModeTheValueIsZero) {
    for (double a : {1e4, 1e9, 4e17}) {
        for (double b : {1e4, 5e6, 1e30}) {
            const double r = a + b;
            const double mean = a / r;
            const double sd = std::sqrt(mean) * std::sqrt(b / r) / std::sqrt(r + 1);
            for (double k : {45.0, 80.0, 1e3}) {
                const double x = mean - k * sd;
                if (!(x > 0)) continue;
                const double bound = (a * std::log(x) + b * std::log1p(-x) - ln_beta(a, b)) - std::log1p(-x);
                if (bound >= -746) continue;
                if (a <= 1e30 && b <= 1e30 && a < 1e17) {
                    EXPECT_EQ(detail::beta_tails_large(a, b, x, 1 - x).lower, 0.0) << at("a", a, "b", b, "k", k);
                }
                EXPECT_EQ(beta_inc_reg(a, b, x), 0.0) << at("a", a, "b", b, "k", k);
            }
        }
    }
    // 37 standard deviations below the mean of Beta(1e4, 1e4) the tail is
    // about 1e-300, far from underflow.
    const double x = 0.5 - 37 * std::sqrt(0.25 / 20001);
    EXPECT_GT(beta_inc_reg(1e4, 1e4, x), 1e-310);
}

// The bound's logarithm is the sum of terms as large as 1e18 that cancel to
// it, so its rounding can reach hundreds: 34 to 38 standard deviations below
// the mean, where the tail is 1e-250 to 1e-310, beta_inc_reg answers the
// quadrature's tail and not 0 (equal shapes of 1e18 read 1e-294 as 0).
TEST(IncompleteBetaLarge, TheShortcutBelowTheModeNeverHidesATail) {
    for (double a : {1e12, 1e15, 1e18, 1e22}) {
        for (double b : {a, 3 * a}) {
            const double r = a + b;
            const double mean = a / r;
            const double sd = std::sqrt(mean) * std::sqrt(b / r) / std::sqrt(r + 1);
            for (double k : {34.0, 35.0, 36.0, 37.0, 38.0}) {
                const double x = mean - k * sd;
                EXPECT_EQ(beta_inc_reg(a, b, x), detail::beta_tails_large(a, b, x, 1 - x).lower)
                    << at("a", a, "b", b, "k", k);
            }
        }
    }
}

// Counts near 2⁵³: the binomial tails through the incomplete beta, answered
// at once, in range and complementary; P(X ≤ np) is about ½.
TEST(IncompleteBetaLarge, BinomialTailsAtCountsNearTwoToThe53) {
    const std::uint64_t n = 9007199254740992ull;
    for (double p : {1e-9, 0.3, 0.5, 1 - 1e-9}) {
        const double np = static_cast<double>(n) * p;
        const double sd = std::sqrt(np * (1 - p));
        for (double k : {-40.0, -1.0, 0.0, 1.0, 40.0}) {
            const auto count = static_cast<std::uint64_t>(np + k * sd);
            const double below = binom_cdf(count, n, p);
            const double above = binom_upper_tail(count + 1, n, p);
            EXPECT_TRUE(below >= 0 && below <= 1) << p << " " << k;
            EXPECT_NEAR(below + above, 1.0, 1e-15) << p << " " << k;
        }
        EXPECT_NEAR(binom_cdf(static_cast<std::uint64_t>(np), n, p), 0.5, 1 / sd) << p;
    }
}

// The masses summed just below a standard deviation of 200 and the
// incomplete beta from it agree to the masses' error, (ln n!)·4e-16 ≈ 7e-10.
TEST(IncompleteBetaLarge, BinomialSwitchIsContinuous) {
    const std::uint64_t n = 160000;  // sd = 200 at p = ½
    const double below = std::nextafter(0.5, 0.0);
    for (double k : {79000.0, 79800.0, 80000.0, 80300.0, 81000.0}) {
        const auto count = static_cast<std::uint64_t>(k);
        EXPECT_NEAR(binom_cdf(count, n, 0.5), binom_cdf(count, n, below), 1e-9) << k;
        EXPECT_NEAR(binom_upper_tail(count, n, 0.5), binom_upper_tail(count, n, below), 1e-9) << k;
    }
}

}  // namespace
}  // namespace sorvelt::dist
