#include <gtest/gtest.h>

#include <boost/math/special_functions/beta.hpp>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

const double shapes[] = {0.05, 0.5, 1.0, 2.5, 10.0, 50.0, 300.0, 1e4};
const double points[] = {1e-6, 1e-3, 0.01, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99, 0.999, 0.999999};

TEST(IncompleteBeta, EndsOfTheUnitInterval) {
    EXPECT_EQ(beta_inc_reg(2, 3, 0), 0.0);
    EXPECT_EQ(beta_inc_reg(2, 3, 1), 1.0);
}

// Each side of (a + 1)/(a + b + 2) is computed directly, the other as its
// complement: relative error on the direct side, absolute on the other.
TEST(IncompleteBeta, AgreesWithBoost) {
    WorstError direct("beta_inc_reg (a, b <= 300)");
    WorstError direct_large("beta_inc_reg (a or b > 300)");
    WorstError complement("beta_inc_reg as a complement (absolute)");
    for (double a : shapes) {
        for (double b : shapes) {
            for (double x : points) {
                const long double want = boost::math::ibeta(static_cast<long double>(a), static_cast<long double>(b),
                                                            static_cast<long double>(x));
                const double got = beta_inc_reg(a, b, x);
                const auto where = at("a", a, "b", b, "x", x);
                if (x < (a + 1) / (a + b + 2)) {
                    if (want > 1e-300) (a > 300 || b > 300 ? direct_large : direct).relative(got, want, where);
                } else {
                    complement.absolute(got, want, where);
                }
            }
        }
    }
    direct.expect_below(1e-13);
    // The prefactor e^(a ln x + b ln(1 − x) − ln B) carries about
    // (|a ln x| + |b ln(1 − x)|)·1e-16, which reaches 1e-12 at a, b = 10⁴.
    direct_large.expect_below(5e-12);
    complement.expect_below(1e-12);
}

TEST(IncompleteBeta, StepIsTheDropToTheNextShape) {
    for (double a : {0.5, 3.0, 40.0}) {
        for (double b : {0.5, 5.0}) {
            for (double x : {0.2, 0.6, 0.95}) {
                const auto here = beta_inc_reg_and_step_with(a, b, x, ln_beta(a, b));
                EXPECT_NEAR(here.step, here.value - beta_inc_reg(a + 1, b, x), 1e-15) << a << " " << b << " " << x;
            }
        }
    }
}

TEST(BetaQuantile, InvertsTheIncompleteBeta) {
    WorstError error("beta_quantile_reg (x >= 1e-20)");
    WorstError floor("beta_quantile_reg (x < 1e-20, absolute)");
    for (double a : shapes) {
        for (double b : shapes) {
            for (double p : {1e-10, 1e-4, 0.025, 0.3, 0.5, 0.8, 0.975, 0.9999}) {
                const long double want = boost::math::ibeta_inv(static_cast<long double>(a), static_cast<long double>(b),
                                                                static_cast<long double>(p));
                // 120 halvings resolve [0, 1] to 2^-120 ≈ 7.5e-37 absolute;
                // near 1 the spacing of doubles limits the relative accuracy
                // of 1 − x instead.
                const double got = beta_quantile_reg(p, a, b);
                const auto where = at("p", p, "a", a, "b", b);
                if (want < 1e-20) {
                    floor.absolute(got, want, where);
                } else if (want <= 1 - 1e-10) {
                    error.relative(got, want, where);
                }
            }
        }
    }
    // Accuracy of I_x divided by its relative slope; worst with large shapes.
    error.expect_below(1e-11);
    // 2^-120 from the halvings plus the relative error of x below 1e-20.
    floor.expect_below(1e-35);
}

struct FractionRow {
    double a;
    double b;
    double x;
    long double h;
};

const FractionRow fraction_rows[] = {
#include "core/numeric/dist/tests/reference/beta_fraction.inc"
};

// The fraction against 2F1(a + b, 1; a + 1; x) on the side of the switch
// where it is taken, up to the switch itself, where it converges slowest:
// shapes from 0.05 to 9000. The worst points lie at a of several thousand
// within 1e-3 of the switch, where a few hundred steps each round (3.3e-13
// there, 4e-15 on average).
TEST(IncompleteBeta, FractionAgreesWithMpmath) {
    WorstError error("beta_cf against mpmath's 2F1(a + b, 1; a + 1; x) (relative)");
    for (const FractionRow& row : fraction_rows)
        error.relative(beta_cf(row.a, row.b, row.x), row.h, at("a", row.a, "b", row.b, "x", row.x));
    EXPECT_GT(error.count(), 700);
    error.expect_below(5e-13);
}

// Four continued fractions taken together must each give beta_cf's double,
// however differently long each lane runs: shapes from 1e-3 to 1e6 (caps of
// 300 to 12,300 iterations), points from 1e-8 to 1 − 1e-8, and the incomplete
// betas of four first shapes at one point, which also take the answers that
// need no fraction (an end of [0, 1], a factor that underflows, the large
// shapes' quadrature).
TEST(IncompleteBeta, FourFractionsAtOnceAreEachTheFractionAlone) {
    const auto same = [](double got, double want) {
        return std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(want);
    };
    std::uint64_t state = 7;
    const auto uniform = [&state] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<double>(state >> 11) * 0x1p-53;
    };
    for (int i = 0; i < 20000; ++i) {
        double a[4], b[4], x[4], got[4];
        for (int lane = 0; lane < 4; ++lane) {
            a[lane] = std::pow(10.0, 9 * uniform() - 3);
            b[lane] = std::pow(10.0, 9 * uniform() - 3);
            x[lane] = i % 2 ? uniform() : std::pow(10.0, -8 * uniform());
        }
        beta_cf4(a, b, x, got);
        for (int lane = 0; lane < 4; ++lane)
            ASSERT_TRUE(same(got[lane], beta_cf(a[lane], b[lane], x[lane])))
                << at("a", a[lane], "b", b[lane], "x", x[lane]);
    }
    for (double b : {0.5, 2.0, 22.0, 500.0, 2e4}) {
        for (double x : {0.0, 1e-300, 1e-6, 0.161, 0.5, 0.9, 1 - 1e-12, 1.0}) {
            for (double a0 : {0.5, 1.5, 9.0, 30.5, 1e4}) {
                const double a[4] = {a0, a0 + 1, a0 + 2, a0 + 3};
                double got[4];
                beta_inc_reg_at4(a, b, beta_point(x), got);
                for (int lane = 0; lane < 4; ++lane)
                    ASSERT_TRUE(same(got[lane], beta_inc_reg_at(a[lane], b, beta_point(x))))
                        << at("a", a[lane], "b", b, "x", x);
                // One pair of shapes at four points.
                const double xs[4] = {x, x / 3, 1 - x / 2, std::sqrt(x)};
                beta_inc_reg4(a0, b, xs, got);
                for (int lane = 0; lane < 4; ++lane)
                    ASSERT_TRUE(same(got[lane], beta_inc_reg(a0, b, xs[lane])))
                        << at("a", a0, "b", b, "x", xs[lane]);
            }
        }
    }
}

// The Newton steps only decide halvings that the evaluations would decide
// the same way: the search must end on the very double of the halving that
// evaluates every midpoint, over the shapes of the table, the F law's
// (df/2, with the fractional denominators of a continuous size search), the
// t law's (df/2, ½) and shapes drawn at random, in both tails and the middle.
TEST(BetaQuantile, EndsOnTheDoubleOfTheHalvingThatEvaluatesEveryMidpoint) {
    const double probabilities[] = {1e-300, 1e-40, 1e-10, 1e-4,  0.001,     0.01, 0.025,
                                    0.05,   0.1,   0.3,   0.5,   0.7,       0.8,  0.9,
                                    0.95,   0.975, 0.99,  0.999, 1 - 1e-10, 1 - 1e-15};
    std::vector<std::pair<double, double>> pairs;
    for (double a : shapes)
        for (double b : shapes) pairs.emplace_back(a, b);
    for (double df1 : {1.0, 2.0, 3.0, 4.0, 7.0, 23.0, 120.0})
        for (double df2 : {1.0, 3.5, 10.0, 44.0, 57.3125, 200.0, 1000.0, 12345.6})
            pairs.emplace_back(df1 / 2, df2 / 2);
    for (double df : {1.0, 2.5, 9.0, 30.0, 126.0, 1998.0}) pairs.emplace_back(df / 2, 0.5);
    std::uint64_t state = 20261227;
    const auto uniform = [&state] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<double>(state >> 11) * 0x1p-53;
    };
    for (int i = 0; i < 200; ++i) pairs.emplace_back(std::pow(10.0, 4 * uniform() - 1.5), std::pow(10.0, 4 * uniform() - 1.5));
    int compared = 0;
    for (const auto& [a, b] : pairs) {
        for (double p : probabilities) {
            ASSERT_EQ(beta_quantile_reg(p, a, b), detail::beta_quantile_by_halving(p, a, b))
                << at("p", p, "a", a, "b", b);
            ++compared;
        }
    }
    EXPECT_EQ(compared, 20 * (64 + 56 + 6 + 200));
}

// Four searches under one pair of shapes, their evaluations taken together,
// end each on the double of the search alone, over the same shapes, with the
// probabilities in changing groups of four (lanes that settle early, late or
// not at all side by side), and the levels of the credible mean's 96-point
// rule below ½.
TEST(BetaQuantile, FourAtOnceAreEachTheQuantileAlone) {
    std::vector<double> probabilities = {1e-300, 1e-40, 1e-10, 1e-4,  0.001,     0.01, 0.025,
                                         0.05,   0.1,   0.3,   0.5,   0.7,       0.8,  0.9,
                                         0.95,   0.975, 0.99,  0.999, 1 - 1e-10, 1 - 1e-15};
    for (int k = 0; k < 48; ++k) {
        const double node = -std::cos(std::numbers::pi * (k + 0.5) / 96);  // below the middle
        const double u = (node + 1) / 2;
        const double w = (1 - node) / 2;
        probabilities.push_back(u * u * u / (u * u * u + w * w * w));
    }
    std::vector<std::pair<double, double>> pairs;
    for (double a : shapes)
        for (double b : shapes) pairs.emplace_back(a, b);
    for (double n : {2.0, 3.0, 10.0, 31.0, 118.0, 1000.0})
        for (double shape : {0.5, 2.0, 7.5, 30.0}) {
            pairs.emplace_back(shape, (n - 1) / 2);
            pairs.emplace_back((n - 1) / 2, shape);
        }
    for (std::size_t round = 0; round < pairs.size(); ++round) {
        const auto [a, b] = pairs[round];
        // A rotation by the round mixes the groups.
        for (std::size_t k = 0; k + 4 <= probabilities.size(); k += 4) {
            double p[4];
            for (std::size_t lane = 0; lane < 4; ++lane)
                p[lane] = probabilities[(k + lane * 5 + round) % probabilities.size()];
            double got[4];
            beta_quantiles_reg4(p, a, b, got);
            for (std::size_t lane = 0; lane < 4; ++lane)
                ASSERT_EQ(std::bit_cast<std::uint64_t>(got[lane]),
                          std::bit_cast<std::uint64_t>(beta_quantile_reg(p[lane], a, b)))
                    << at("p", p[lane], "a", a, "b", b);
        }
    }
}

}  // namespace
}  // namespace sorvelt::dist
