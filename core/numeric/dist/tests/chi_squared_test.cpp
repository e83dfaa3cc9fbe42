#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

const double degrees[] = {0.1, 0.5, 1, 2, 3, 5, 10, 30, 100, 1000};

TEST(ChiSquared, PublishedPointsAndEnds) {
    EXPECT_EQ(chi2_cdf(0, 3), 0.0);
    EXPECT_EQ(chi2_cdf(-2, 3), 0.0);
    EXPECT_NEAR(chi2_quantile(0.95, 1), 3.841458820694124, 1e-14);
}

TEST(ChiSquared, CdfAgreesWithBoost) {
    WorstError error("chi2_cdf (df <= 100)");
    WorstError large("chi2_cdf (df = 1000)");
    for (double df : degrees) {
        const boost::math::chi_squared_distribution<long double> law(df);
        for (double f : {1e-4, 0.01, 0.1, 0.3, 0.5, 0.8, 1.0, 1.2, 1.5, 2.0, 3.0, 5.0}) {
            const double x = f * df;
            const long double want = boost::math::cdf(law, static_cast<long double>(x));
            if (want < 1e-300) continue;
            (df > 100 ? large : error).relative(chi2_cdf(x, df), want, at("x", x, "df", df));
        }
    }
    error.expect_below(1e-13);
    // Prefactor error about |a ln x|·1e-16 with a = 500.
    large.expect_below(1e-12);
}

TEST(ChiSquared, QuantileAgreesWithBoost) {
    WorstError error("chi2_quantile (p <= 0.9999)");
    WorstError upper("chi2_quantile (p = 1 - 1e-10)");
    WorstError small("chi2_quantile (quantile < 1e-9, relative)");
    for (double df : degrees) {
        const boost::math::chi_squared_distribution<long double> law(df);
        for (double p : {1e-10, 1e-4, 0.01, 0.025, 0.05, 0.2, 0.5, 0.8, 0.95, 0.975, 0.99, 0.9999,
                         1 - 1e-10}) {
            const long double want = boost::math::quantile(law, static_cast<long double>(p));
            const double got = chi2_quantile(p, df);
            const auto where = at("p", p, "df", df);
            // 80 halvings resolve the bracket (about df − 2 ln(1 − p) long) to
            // 2^-80 of its length; a quantile below 2^-27 of it comes from its
            // logarithm, to its stated relative accuracy.
            if (want < 1e-9) {
                small.relative(got, want, where);
            } else {
                (p > 0.9999 ? upper : error).relative(got, want, where);
            }
        }
    }
    error.expect_below(1e-12);
    // The search compares the distribution function with p, whose rounding
    // (1e-16 absolute) the small density 1 − p magnifies: about
    // 1e-16/(x·f(x)) relative.
    upper.expect_below(1e-7);
    small.expect_below(1e-13);
}

struct SmallQuantileRow {
    double df;
    double p;
    long double ln_x;
    long double x;  // 0 where x is below the smallest normal double
};

constexpr SmallQuantileRow small_quantiles[] = {
#include "core/numeric/dist/tests/reference/chi2_small_quantiles.inc"
};

// Quantiles far below the halving's resolution, down to gamma shapes of
// 0.001 (df 0.002) and probabilities of 1e-300, against mpmath: the log
// quantile to its stated 2e-16·(|ln x| + |ln p|·2/df) absolute, four times
// over, and the quantile itself relative where it is a normal double. The
// distribution function at the log quantile gives p back, to the rounding
// of that log (plus 1e-14), four times over.
TEST(ChiSquared, TinyQuantilesAgreeWithMpmath) {
    WorstError log_error("chi2_log_quantile (tiny quantiles, absolute in ln x, over the bound)");
    WorstError error("chi2_quantile (tiny quantiles, relative)");
    WorstError back("chi2_cdf_at_log at the tiny quantiles (relative to p, over the bound)");
    for (const SmallQuantileRow& row : small_quantiles) {
        const auto where = at("p", row.p, "df", row.df);
        const double bound =
            2e-16 * (std::fabs(static_cast<double>(row.ln_x)) + std::fabs(std::log(row.p)) * 2 / row.df);
        const double ln_x = chi2_log_quantile(row.p, row.df);
        log_error.absolute(std::fabs(ln_x - static_cast<double>(row.ln_x)) / bound, 0, where);
        if (row.x > 0) error.relative(chi2_quantile(row.p, row.df), row.x, where);
        // ln x rounds to a double by up to 2^-53·|ln x|, which moves P by
        // df/2 times as much, relative.
        const double back_bound = 1e-14 + row.df / 2 * 0x1p-53 * std::fabs(static_cast<double>(row.ln_x));
        const double p_back = chi2_cdf_at_log(static_cast<double>(row.ln_x), row.df);
        back.absolute(std::fabs(p_back - row.p) / row.p / back_bound, 0, where);
    }
    log_error.expect_below(4);
    // At df 0.002 and p 0.5, x = 1e-301: ln x = −693 holds its 2e-16 relative,
    // which e^(ln x) magnifies to 1.5e-13.
    error.expect_below(5e-13);
    back.expect_below(4);
}

// Across T × 2^-27, where the quantile changes routes, the two meet: the
// halving's result just above is the log route's within the halving's own
// resolution, and the log quantile is the log of the quantile on both sides.
TEST(ChiSquared, TheTwoRoutesMeetAtTheHalvingsResolution) {
    for (double df : {0.002, 0.1, 1.0, 2.0, 10.0}) {
        for (double x : {1e-10, 1e-9, 1e-8, 1e-7, 1e-6}) {
            const double p = chi2_cdf(x * df, df);
            if (!(p > 0 && p < 1)) continue;
            const double q = chi2_quantile(p, df);
            // chi2_cdf's 1e-15 or so, magnified by the quantile's
            // conditioning 2/df at a small shape.
            const double tolerance = 1e-13 + 2e-15 * 2 / df;
            EXPECT_NEAR(q, x * df, tolerance * x * df) << "df " << df << " x " << x * df;
            EXPECT_NEAR(chi2_log_quantile(p, df), std::log(q), 1e-12) << df << " " << x;
        }
    }
}

// A remembered quantile is the double a fresh computation gives, whether it
// is found again at once or after more pairs than the memory holds.
TEST(ChiSquared, RememberedQuantilesAreTheFreshOnes) {
    for (int round = 0; round < 3; ++round) {
        for (double df : {1.0, 2.0, 3.0, 7.5}) {
            for (double p : {0.9, 0.95, 0.99}) {
                EXPECT_EQ(chi2_quantile(p, df), detail::chi2_quantile_by_halving(p, df))
                    << p << " " << df;
                EXPECT_EQ(chi2_quantile(p, df), detail::chi2_quantile_by_halving(p, df));
            }
        }
    }
}

// The settled halving skips only midpoints whose side is proven, so it ends
// on the very double of the halving that evaluates them all: across the
// series, the continued fraction, their switch and Temme's shapes, and the
// tails where Newton's start fails.
TEST(ChiSquared, SettledQuantilesAreTheDoublesOfTheFullHalving) {
    const double probabilities[] = {1e-300, 1e-40, 1e-10, 1e-4,  0.001,     0.01,     0.025,
                                    0.05,   0.1,   0.3,   0.5,   0.7,       0.8,      0.9,
                                    0.95,   0.975, 0.99,  0.999, 1 - 1e-10, 1 - 1e-15};
    std::vector<double> dfs = {1e-3, 0.1,  0.5,   1.0,    2.0,     2.5,     3.0, 7.0,
                               29.5, 99.0, 768.0, 6915.0, 19998.0, 20002.0, 1e5, 1e7};
    std::uint64_t state = 20261227;
    const auto uniform = [&state] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<double>(state >> 11) * 0x1p-53;
    };
    for (int i = 0; i < 300; ++i)
        dfs.push_back(std::pow(10.0, 6 * uniform() - 1));
    for (double df : dfs) {
        for (double p : probabilities) {
            // A fresh pair each time, so the memory cannot answer.
            ASSERT_EQ(chi2_quantile(p, df), detail::chi2_quantile_by_halving(p, df))
                << "p " << p << " df " << df;
        }
    }
}

TEST(ChiLnConst, NormalisesTheDensityOfTheScaledChi) {
    for (double df : {1.0, 3.5, 20.0}) {
        const double c = chi_ln_const(df);
        const double h = df / 2;
        EXPECT_NEAR(c, std::log(2.0) + h * std::log(h) - ln_gamma(h), 0);
        // ∫ exp(c + (df − 1) ln s − h s²) ds over (0, ∞) by the midpoint rule.
        double integral = 0;
        const double step = 1e-4;
        for (double s = step / 2; s < 12; s += step)
            integral += std::exp(c + (df - 1) * std::log(s) - h * s * s) * step;
        EXPECT_NEAR(integral, 1.0, df < 1.5 ? 1e-3 : 1e-7) << df;
    }
}

}  // namespace
}  // namespace sorvelt::dist
