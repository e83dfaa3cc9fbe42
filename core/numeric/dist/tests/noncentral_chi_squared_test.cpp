/*
 * Tests the noncentral chi-square distribution function against the central law at zero
 * noncentrality, against Boost in long double, and against a sum over the whole window of terms.
 * The grids place x by standard deviations from the mean df + ncp, so the points follow the law as
 * its parameters change.
 */
#include <gtest/gtest.h>

#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <algorithm>
#include <cmath>

#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/noncentral_chi_squared.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

TEST(NoncentralChiSquared, CentralCaseAndEnds) {
    for (double df : {1.0, 4.5, 60.0}) {
        for (double x : {0.3, 5.0, 80.0})
            EXPECT_EQ(ncchi2_cdf(x, df, 0), chi2_cdf(x, df));
        EXPECT_EQ(ncchi2_cdf(0, df, 3), 0.0);
        EXPECT_EQ(ncchi2_cdf(-1, df, 3), 0.0);
    }
}

TEST(NoncentralChiSquared, AgreesWithBoost) {
    WorstError error("ncchi2_cdf (cdf >= 1e-10)");
    WorstError everywhere("ncchi2_cdf (absolute)");
    for (double df : {1.0, 2.0, 5.0, 20.0, 100.0}) {
        // λ in the error estimate below is ncp / 2, so the last value here is its λ = 500.
        for (double ncp : {0.01, 0.5, 2.0, 10.0, 50.0, 200.0, 1000.0}) {
            const boost::math::non_central_chi_squared_distribution<long double> law(df, ncp);
            const double mean = df + ncp;
            const double sd = std::sqrt(2 * (df + 2 * ncp));
            for (double z : {-3.0, -1.5, -0.5, 0.0, 0.5, 1.5, 3.0, 6.0}) {
                const double x = mean + z * sd;
                // With df = 5 and ncp = 10 the mean is 15 and sd about 7.07, so z = −3 gives x
                // near −6.2 and is skipped, while z = −1.5 gives about 4.4.
                if (x <= 0) continue;
                const long double want = boost::math::cdf(law, static_cast<long double>(x));
                const auto where = at("x", x, "df", df, "ncp", ncp);
                everywhere.absolute(ncchi2_cdf(x, df, ncp), want, where);
                if (want >= 1e-10) error.relative(ncchi2_cdf(x, df, ncp), want, where);
            }
        }
    }
    // Each weight e^(j ln λ − λ − ln j!) carries about (j ln λ)·1e-16:
    // 4e-13 at λ = 500.
    error.expect_below(2e-12);
    // This bound also covers values under 1e-10, which the relative check leaves out, and near a
    // cdf of 1 it is the tighter of the two.
    everywhere.expect_below(1e-12);
}

// Ending the sum above the mode early changes no digit: the same doubles as
// the whole window, from small to large noncentralities and on both tails.
TEST(NoncentralChiSquared, EndingEarlyGivesTheWholeWindowsDouble) {
    for (double df : {0.5, 1.0, 2.0, 3.0, 6.0, 20.0, 63.0, 190.0, 3969.0}) {
        for (double ncp : {1e-6, 0.01, 0.5, 3.0, 9.6, 18.0, 70.0, 400.0, 1500.0, 1999.0}) {
            const double mean = df + ncp;
            const double sd = std::sqrt(2 * (df + 2 * ncp));
            for (double z : {-6.0, -3.0, -1.0, 0.0, 0.7, 2.0, 4.0, 8.0, 20.0}) {
                // Points that would fall at or below zero are moved to 1e-6 instead of skipped, so
                // the extreme lower tail is compared too: df = 1, ncp = 3, z = −6 would give about
                // −18.4.
                const double x = std::max(1e-6, mean + z * sd);
                ASSERT_EQ(ncchi2_cdf(x, df, ncp), detail::ncchi2_cdf_over_whole_window(x, df, ncp))
                    << "x " << x << " df " << df << " ncp " << ncp;
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::dist
