#include <gtest/gtest.h>

#include <boost/math/distributions/non_central_t.hpp>
#include <cmath>

#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

TEST(NoncentralT, CentralCaseAndOrigin) {
    EXPECT_NEAR(nct_cdf(2, 10, 0), t_cdf(2, 10), 2e-16);
    for (double df : {1.0, 7.5, 30.0}) {
        // Absolute: below t = 0 the noncentral form is a complement.
        for (double t : {-40.0, -1.5, 0.3, 4.0}) EXPECT_NEAR(nct_cdf(t, df, 0), t_cdf(t, df), 2e-15) << df << " " << t;
        for (double delta : {-3.0, 0.0, 0.7, 25.0}) EXPECT_EQ(nct_cdf(0, df, delta), norm_cdf(-delta));
    }
}

TEST(NoncentralT, ReflectionSumsToOne) {
    for (double df : {2.0, 15.0}) {
        for (double delta : {-2.0, 0.5, 6.0}) {
            for (double t : {0.5, 3.0, 9.0}) {
                EXPECT_NEAR(nct_cdf(-t, df, -delta) + nct_cdf(t, df, delta), 1.0, 2e-16) << df << delta << t;
            }
        }
    }
}

// For df = 2 the switch to the direct upper tail sits at t = √(2·999999) ≈
// 1414.2; on either side the two branches give the same upper tail up to the
// change of t itself.
TEST(NoncentralT, FarTailSwitchIsContinuous) {
    const double t_switch = std::sqrt(2 * (1 / 1e-6 - 1));
    for (double delta : {1.0, 5.0}) {
        const double below = 1 - nct_cdf(t_switch * (1 - 1e-10), 2, delta);
        const double above = 1 - nct_cdf(t_switch * (1 + 1e-10), 2, delta);
        EXPECT_NEAR(above / below, 1.0, 1e-8) << delta;
        const boost::math::non_central_t_distribution<long double> law(2, delta);
        const long double want = boost::math::cdf(boost::math::complement(law, static_cast<long double>(t_switch)));
        EXPECT_NEAR(above / want, 1.0, 1e-8) << delta;
    }
    EXPECT_NEAR(1 - nct_cdf(t_switch, 2, 1), 9.6e-7, 0.05e-7);
    EXPECT_NEAR(1 - nct_cdf(t_switch, 2, 5), 1.3e-5, 0.05e-5);
}

// For t ≥ 0 the distribution function is Φ(−δ) plus the mixture, computed
// directly; below 0 it is the complement of the reflected law, so a small
// lower tail there has absolute accuracy only. The mixture's window is cut
// at weights 1e-20 of the mode's, which leaves a tiny distribution function
// (below 1e-10, δ large, t well below it) with fewer digits.
TEST(NoncentralT, AgreesWithBoost) {
    WorstError direct("nct_cdf (t >= 0, cdf >= 1e-10)");
    WorstError upper("1 - nct_cdf (upper tail >= 1e-10)");
    WorstError everywhere("nct_cdf (absolute)");
    for (double df : {1.0, 2.0, 5.0, 10.0, 30.0, 100.0, 1000.0}) {
        for (double delta : {-5.0, -1.0, 0.5, 1.0, 2.0, 5.0, 10.0, 40.0}) {
            const boost::math::non_central_t_distribution<long double> law(df, delta);
            for (double offset : {-6.0, -3.0, -1.0, -0.3, 0.0, 0.4, 1.0, 2.5, 6.0, 20.0}) {
                const double t = delta + offset * (1 + std::fabs(delta) / std::sqrt(df));
                const long double want = boost::math::cdf(law, static_cast<long double>(t));
                const long double want_upper = boost::math::cdf(boost::math::complement(law, static_cast<long double>(t)));
                const double got = nct_cdf(t, df, delta);
                const auto where = at("t", t, "df", df, "ncp", delta);
                everywhere.absolute(got, want, where);
                if (t >= 0 && want >= 1e-10) direct.relative(got, want, where);
                if (want_upper >= 1e-10) upper.relative(1 - got, want_upper, where);
            }
        }
    }
    // Worst just inside the far-tail switch (df = 1, t = 860): x = t²/(t² + df)
    // is within 1.4e-6 of 1 and its rounding costs about 1e-16/(1 − x).
    direct.expect_below(1e-12);
    // 1 − F carries the rounding of F (1e-16) into an upper tail of 1e-10.
    upper.expect_below(3e-6);
    everywhere.expect_below(1e-12);
}

TEST(NoncentralT, UpperTailsOfPowerCalculationsHaveTwelveDigits) {
    WorstError error("1 - nct_cdf (power >= 1e-4)");
    for (double df : {4.0, 10.0, 38.0, 120.0, 1000.0}) {
        const double crit = t_quantile(0.975, df);
        for (double delta = 0.25; delta <= 45; delta *= 1.3) {
            const boost::math::non_central_t_distribution<long double> law(df, delta);
            const long double want = boost::math::cdf(boost::math::complement(law, static_cast<long double>(crit)));
            if (want < 1e-4) continue;
            error.relative(1 - nct_cdf(crit, df, delta), want, at("df", df, "ncp", delta));
        }
    }
    error.expect_below(1e-12);
}

TEST(NoncentralT, QuantileInvertsTheCdf) {
    WorstError error("nct_quantile");
    for (double df : {1.0, 3.0, 12.0, 200.0}) {
        for (double delta : {-4.0, 0.0, 1.5, 8.0, 30.0}) {
            const boost::math::non_central_t_distribution<long double> law(df, delta);
            for (double p : {1e-6, 0.025, 0.2, 0.5, 0.9, 0.975, 0.9999}) {
                const double x = nct_quantile(p, df, delta);
                const auto where = at("p", p, "df", df, "ncp", delta);
                // The computed distribution function is a staircase where
                // t²/(t² + df) is close to 1 (heavy tails of df = 1).
                EXPECT_NEAR(nct_cdf(x, df, delta), p, df < 2 ? 1e-12 : 2e-14) << where;
                error.relative(x, boost::math::quantile(law, static_cast<long double>(p)), where);
            }
        }
    }
    // To the accuracy of nct_cdf divided by the density; worst where a small
    // lower tail is computed as a complement (p = 1e-6 below t = 0).
    error.expect_below(1e-9);
}

// The upper quantile compared with q itself: against Boost's quantile of the
// complement down to the smallest level the methods accept on this law,
// where 1 − q would carry its own rounding of up to 1.1e-16/q into the root.
TEST(NoncentralT, UpperQuantileFromTheTailItself) {
    WorstError error("nct_upper_quantile");
    for (double df : {3.0, 12.0, 200.0}) {
        for (double delta : {-4.0, 0.0, 1.5, 8.0, 30.0}) {
            const boost::math::non_central_t_distribution<long double> law(df, delta);
            for (double q : {nct_smallest_level, 1e-6, 0.025, 0.5}) {
                const double x = nct_upper_quantile(q, df, delta);
                const long double want =
                    boost::math::quantile(boost::math::complement(law, static_cast<long double>(q)));
                error.relative(x, want, at("q", q, "df", df, "ncp", delta));
            }
        }
    }
    // The tail's absolute error over the density at the root: worst at 3
    // degrees of freedom and q 1e-9 (4.5e-7, a tail off by about 1.3e-15).
    error.expect_below(1e-6);
}

}  // namespace
}  // namespace sorvelt::dist

namespace sorvelt::dist {
namespace {

// The two-sided rejection probability shares one pair of incomplete betas
// between the series for δ and −δ; it must give the same double as the two
// distribution functions taken apart, on both sides of the far-tail switch,
// at t = 0, for negative and zero shifts and for a large λ whose window is
// cut.
TEST(NoncentralT, OutsideIsTheTwoTailsDigitForDigit) {
    const double t_switch = std::sqrt(2 * (1 / 1e-6 - 1));
    struct Case {
        double t;
        double df;
        double ncp;
    };
    const Case cases[] = {
        {1.9789, 126, 2.8284},   {1.9623, 1052, 3.2404},  {2.0, 10, -1.5},
        {2.0, 10, 0.0},          {2.0, 10, -0.0},         {0.3, 3.5, 0.7},
        {4.3027, 2, 5.0},        {12.0, 40, 30.0},        {2.5, 60, 80.0},
        {1e-8, 20, 1.0},         {0.0, 20, 1.0},          {-0.0, 20, 1.0},
        {-1.7, 20, 0.6},         {t_switch * (1 - 1e-10), 2, 3.0},
        {t_switch * (1 + 1e-10), 2, 3.0}, {2.2, 1e6, 4.0},
    };
    for (const Case& c : cases) {
        const double apart = (1 - nct_cdf(c.t, c.df, c.ncp)) + nct_cdf(-c.t, c.df, c.ncp);
        EXPECT_EQ(nct_outside(c.t, c.df, c.ncp), apart) << c.t << " " << c.df << " " << c.ncp;
    }
}

// The sum above the mode ends once no later term can change it: over shifts
// from −40 to 40, degrees of freedom from 0.5 to 10⁵ and t from 0.01 to 200,
// the distribution function is the double the sum run on to its weight
// threshold gives.
TEST(NoncentralT, EndingTheSumEarlyChangesNoDigit) {
    for (double df : {0.5, 1.0, 2.0, 3.0, 7.5, 18.0, 30.0, 62.0, 126.0, 500.0, 1052.0, 1e4, 1e5}) {
        for (double ncp : {-40.0, -9.0, -3.2, -1.0, -0.1, 0.0, 0.05, 0.7, 1.5, 2.8284, 3.24, 5.0,
                           8.0, 14.0, 25.0, 40.0}) {
            for (double t : {0.01, 0.3, 1.0, 1.6449, 1.96, 2.5, 3.7, 6.0, 11.0, 30.0, 200.0}) {
                for (double sign : {1.0, -1.0}) {
                    const double at = sign * t;
                    ASSERT_EQ(nct_cdf(at, df, ncp), detail::nct_cdf_to_weight_threshold(at, df, ncp))
                        << "t " << at << " df " << df << " ncp " << ncp;
                }
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::dist
