#include <gtest/gtest.h>

#include <boost/math/distributions/students_t.hpp>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <thread>
#include <utility>
#include <vector>

#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

const double degrees[] = {0.5, 1, 2, 3, 5, 10, 30, 100, 1000, 1e5};

TEST(StudentT, PublishedPoints) {
    EXPECT_EQ(t_cdf(0, 7), 0.5);
    EXPECT_EQ(t_quantile(0.5, 7), 0.0);
    EXPECT_NEAR(t_quantile(0.975, 1), std::tan(0.475 * std::numbers::pi), 1e-13);
    EXPECT_NEAR(t_quantile(0.975, 1), 12.7062047361747, 1e-12);
    EXPECT_NEAR(t_quantile(0.975, 10), 2.228138851986274, 1e-14);
    // Inside the bracket widened by 10^(1/df) = 100.
    EXPECT_NEAR(t_quantile(0.975, 0.5), 164.56, 0.01);
}

TEST(StudentT, SymmetricQuantilesAndComplementaryTails) {
    for (double df : degrees) {
        // Exactly so where 1 − p is exact both ways.
        for (double p : {0.0625, 0.25, 0.4375}) EXPECT_EQ(t_quantile(p, df), -t_quantile(1 - p, df)) << df << " " << p;
        for (double t : {0.3, 2.0, 40.0}) EXPECT_NEAR(t_cdf(t, df) + t_cdf(-t, df), 1.0, 2e-16) << df << " " << t;
    }
}

// The tail ½·I_x(df/2, ½) is computed directly as long as t²/df is not
// small (x = df/(t² + df) below the switch point of the incomplete beta);
// nearer t = 0 the value is ½ ± a small amount whose rounding the grid
// measures separately.
TEST(StudentT, CdfAgreesWithBoost) {
    WorstError tails("t_cdf");
    WorstError centre("t_cdf near 0 (|t| <= 0.01)");
    for (double df : degrees) {
        const boost::math::students_t_distribution<long double> law(df);
        for (double t : {1e-6, 1e-3, 0.01, 0.1, 0.5, 1.0, 2.0, 3.0, 5.0, 10.0, 50.0, 1e3, 1e6}) {
            for (double sign : {-1.0, 1.0}) {
                const double x = sign * t;
                const long double want = boost::math::cdf(law, static_cast<long double>(x));
                if (want < 1e-300) continue;
                (t <= 0.01 ? centre : tails).relative(t_cdf(x, df), want, at("t", x, "df", df));
            }
        }
    }
    // Worst at df = 10⁵, where x = df/(t² + df) sits just below 1 and its
    // rounding is magnified by 1/(1 − x).
    tails.expect_below(5e-11);
    // The rounding of x costs about 1e-16·df/t² on the tail: close to ½ in
    // value, so small in relative terms except at tiny t with large df.
    centre.expect_below(1e-5);
}

TEST(StudentT, CdfHasTwelveDigitsForUsualArguments) {
    WorstError error("t_cdf (df <= 1000, 0.1 <= |t| <= 1000)");
    for (double df : degrees) {
        if (df > 1000) continue;
        const boost::math::students_t_distribution<long double> law(df);
        for (double t = 0.1; t <= 1000; t *= 1.17) {
            for (double x : {-t, t}) {
                const long double want = boost::math::cdf(law, static_cast<long double>(x));
                if (want >= 1e-300) error.relative(t_cdf(x, df), want, at("t", x, "df", df));
            }
        }
    }
    error.expect_below(1e-12);
}

struct TailRow {
    double t;
    double df;
    long double tail;
};

const TailRow tail_rows[] = {
#include "core/numeric/dist/tests/reference/students_t_tails.inc"
};

// From 30 degrees of freedom the tail up to t = √df is summed from its
// expansion for large df, and just beyond from the continued fraction:
// both against mpmath's integral of the density, where the tail is a double.
TEST(StudentT, TailsFromThirtyDegreesOfFreedomAgreeWithMpmath) {
    WorstError expansion("t_cdf(-t) against mpmath, df >= 30, t <= sqrt(df), tail >= 1e-6 (relative)");
    WorstError units("t_cdf(-t) against mpmath, df >= 30, t <= sqrt(df) "
                     "(relative, in units of (10 + u)·1e-16, u = (df/2)·ln(1 + t²/df))");
    WorstError beyond("t_cdf(-t) against mpmath, df >= 30, t just above sqrt(df) (relative)");
    for (const TailRow& row : tail_rows) {
        const auto where = at("t", row.t, "df", row.df);
        const double got = t_cdf(-row.t, row.df);
        if (row.t * row.t > row.df) {
            beyond.relative(got, row.tail, where);
            continue;
        }
        if (row.tail >= 1e-6L) expansion.relative(got, row.tail, where);
        // A few units of rounding, and far out, where the tail is e^(−u) to
        // leading order, the rounding of u, about 1e-16·u.
        const double u = row.df / 2 * std::log1p(row.t * row.t / row.df);
        units.absolute(static_cast<double>(std::fabs(got - row.tail) / row.tail) / ((10 + u) * 1e-16),
                       0.0L, where);
    }
    EXPECT_GT(units.count(), 120);
    expansion.expect_below(5e-15);
    units.expect_below(4.0);
    beyond.expect_below(1e-12);
}

// Four tails under one df, their fractions together, are each t_cdf's
// double: both signs, 0, the infinities, tails of 1e-300 and df on either
// side of the chi mixture's 1e6.
TEST(StudentT, FourCdfsAtOnceAreEachTheCdfAlone) {
    const double ts[] = {0.0, 1e-8, -0.3, 1.0, 2.5, -4.0, 30.0, -1e3, 1e150, -INFINITY, INFINITY, 0.7};
    for (double df : {0.2, 1.0, 2.5, 9.0, 30.0, 117.0, 5e5, 1e6, 1e9}) {
        for (std::size_t k = 0; k + 4 <= std::size(ts); k += 2) {
            const double t[4] = {ts[k], ts[k + 1], ts[k + 2], ts[k + 3]};
            double got[4];
            t_cdf4(t, df, got);
            for (std::size_t lane = 0; lane < 4; ++lane)
                ASSERT_EQ(std::bit_cast<std::uint64_t>(got[lane]),
                          std::bit_cast<std::uint64_t>(t_cdf(t[lane], df)))
                    << at("t", t[lane], "df", df);
        }
    }
}

TEST(StudentT, QuantileAgreesWithBoost) {
    WorstError error("t_quantile (df <= 100)");
    WorstError thousand("t_quantile (df = 1000)");
    WorstError large("t_quantile (df = 1e5)");
    for (double df : {0.5, 0.8, 1.0, 2.0, 3.0, 5.0, 10.0, 30.0, 100.0, 1000.0, 1e5}) {
        const boost::math::students_t_distribution<long double> law(df);
        for (double p : {1e-300, 1e-20, 1e-12, 1e-6, 1e-3, 0.025, 0.05, 0.1, 0.3, 0.45, 0.55, 0.7, 0.9, 0.95, 0.975,
                         0.999, 1 - 1e-6, 1 - 1e-12}) {
            const long double want = boost::math::quantile(law, static_cast<long double>(p));
            // Beyond about 1e154 the tail's formula overflows (t_quantile
            // answers ±∞ there, see below).
            if (!(std::fabs(want) < 1e150L)) continue;
            (df > 1000 ? large : df > 100 ? thousand : error).relative(t_quantile(p, df), want, at("p", p, "df", df));
        }
    }
    error.expect_below(1e-12);
    // The staircase of the computed tail (relative steps 1e-16·df/t²) is
    // widest near the centre: p = 0.45 gives t ≈ 0.126.
    thousand.expect_below(5e-12);
    // At df = 1e5 the staircase is wider still: at p = 0.55 the halving and
    // the Halley steps land about 1e-10 from the true quantile.
    large.expect_below(3e-10);
}

// One and two degrees of freedom take the closed forms, a few units in the
// last place from the quantile on both sides, down to tails of 1e-40.
TEST(StudentT, ClosedFormQuantilesForOneAndTwoDegreesOfFreedom) {
    WorstError error("t_quantile, df = 1 and 2, against Boost in long double");
    for (double df : {1.0, 2.0}) {
        const boost::math::students_t_distribution<long double> law(df);
        for (double q = 1e-40; q < 0.5; q *= 1.37) {
            for (double p : {q, 1 - q}) {
                if (p == 1) continue;
                const long double want = boost::math::quantile(law, static_cast<long double>(p));
                error.relative(t_quantile(p, df), want, at("p", p, "df", df));
            }
        }
    }
    EXPECT_GT(error.count(), 500);
    error.expect_below(1e-15);
}

// For df = 1 the tail ½·I_x(½, ½) ≈ √x/π cannot go below about 7e-163 before
// x = df/(t² + df) underflows: such quantiles are out of reach.
TEST(StudentT, QuantileOutOfReachIsInfinite) {
    EXPECT_EQ(t_quantile(1e-300, 1), -INFINITY);
    EXPECT_EQ(t_quantile(1e-200, 0.5), -INFINITY);
    EXPECT_TRUE(std::isfinite(t_quantile(1e-150, 1)));
}

// Below df ≈ 0.0033, 10^(1/df) overflows; and well before that the widened
// bracket falls short of the quantile. The upper end is then doubled until it
// brackets.
TEST(StudentT, QuantileForVerySmallDegreesOfFreedom) {
    WorstError error("t_quantile (df < 0.1)");
    for (double df : {0.05, 0.01, 0.004, 0.003, 0.002, 0.001}) {
        const boost::math::students_t_distribution<long double> law(df);
        for (double p : {0.51, 0.55, 0.6, 0.7, 0.4, 0.3}) {
            const long double want = boost::math::quantile(law, static_cast<long double>(p));
            if (!(std::fabs(want) < 1e150L)) continue;
            error.relative(t_quantile(p, df), want, at("p", p, "df", df));
        }
    }
    EXPECT_GT(error.count(), 12);
    error.expect_below(1e-10);
}

// Up to df = 1000; above, the rounding of x = df/(t² + df) makes the
// computed tail a staircase with relative steps of about 1e-16·df/t².
TEST(StudentT, QuantileInvertsTheCdf) {
    for (double df : degrees) {
        if (df > 1000) continue;
        for (double p : {0.001, 0.05, 0.6, 0.99}) {
            EXPECT_NEAR(t_cdf(t_quantile(p, df), df) / p, 1.0, 1e-12) << df << " " << p;
        }
    }
}

}  // namespace
}  // namespace sorvelt::dist

namespace sorvelt::dist {
namespace {

// The Halley steps replace the halving wherever the tail is well
// conditioned; both are limited by the noise of the computed tail, so away
// from the centre they agree to that noise. (Near the centre, where both lose
// digits to the rounding of df/(t² + df), the comparison with Boost above
// holds them to the same tolerances.)
TEST(StudentT, HalleyQuantileAgreesWithHalving) {
    double worst = 0;
    for (double df : {1.0, 1.5, 2.0, 3.0, 4.5, 7.0, 10.0, 28.0, 58.0, 100.0, 350.0, 1000.0}) {
        for (double q : {0.3, 0.1, 0.05, 0.025, 0.01, 1e-3, 1e-5, 1e-8, 1e-12, 1e-20, 1e-39}) {
            const double halving = detail::t_upper_quantile_by_halving(q, df);
            const double rel = std::fabs(-t_quantile(q, df) - halving) / halving;
            worst = std::max(worst, rel);
            EXPECT_LE(rel, 2e-13) << "df " << df << " q " << q;
        }
    }
    std::printf("[ accuracy ] t_quantile Halley vs halving: worst relative difference %.3g\n", worst);
}

}  // namespace
}  // namespace sorvelt::dist

namespace sorvelt::dist {
namespace {

// Each thread remembers the quantiles it computed. Asked again, in another
// order and after enough other pairs to have replaced many slots, every
// quantile is the double a thread with an empty memo computes.
TEST(StudentT, RememberedQuantilesAreTheComputedOnes) {
    std::vector<std::pair<double, double>> pairs;
    for (double p : {0.975, 0.95, 0.9, 0.025, 0.995, 1 - 1e-9})
        for (int df = 1; df <= 120; ++df) pairs.emplace_back(p, df + 0.5 * (df % 3));
    std::vector<double> fresh(pairs.size());
    std::thread([&] {
        for (std::size_t i = 0; i < pairs.size(); ++i)
            fresh[i] = t_quantile(pairs[i].first, pairs[i].second);
    }).join();
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = pairs.size(); i-- > 0;) {
            const auto [p, df] = pairs[i];
            EXPECT_EQ(t_quantile(p, df), fresh[i]) << "p " << p << " df " << df;
            EXPECT_EQ(t_quantile(p, df), fresh[i]) << "p " << p << " df " << df;
        }
    }
    EXPECT_EQ(t_quantile(0.5, 7), 0.0);
}

}  // namespace
}  // namespace sorvelt::dist
