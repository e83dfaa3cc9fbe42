/*
 * Holds ncf_cdf to the central law and the ends of its range, to Boost's long double law, and to
 * the sum over the whole window. The first and last of these ask for the identical double. The
 * Boost comparison gathers errors over a grid and sets its limits once, after the loops.
 */
#include <gtest/gtest.h>

#include <boost/math/distributions/non_central_f.hpp>
#include <cmath>

#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/dist/noncentral_f.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

TEST(NoncentralF, CentralCaseAndEnds) {
    for (double df1 : {1.0, 3.0, 12.0}) {
        // Exact equality: at ncp = 0 the result must be the very double f_cdf returns, not one
        // close to it.
        for (double x : {0.2, 1.0, 9.0}) EXPECT_EQ(ncf_cdf(x, df1, 20, 0), f_cdf(x, df1, 20));
        EXPECT_EQ(ncf_cdf(0, df1, 20, 4), 0.0);
        EXPECT_EQ(ncf_cdf(-2, df1, 20, 4), 0.0);
        EXPECT_EQ(ncf_cdf(INFINITY, df1, 20, 4), 1.0);
    }
}

TEST(NoncentralF, AgreesWithBoost) {
    WorstError error("ncf_cdf (cdf >= 1e-10)");
    WorstError everywhere("ncf_cdf (absolute)");
    for (double df1 : {1.0, 3.0, 10.0}) {
        for (double df2 : {2.0, 10.0, 60.0, 500.0}) {
            for (double ncp : {0.01, 1.0, 5.0, 20.0, 100.0}) {
                const boost::math::non_central_f_distribution<long double> law(df1, df2, ncp);
                for (double x : {0.05, 0.5, 1.0, 2.0, 4.0, 8.0, 20.0, 60.0}) {
                    const long double want = boost::math::cdf(law, static_cast<long double>(x));
                    const auto where = at("x", x, "df1", df1, "df2", df2, "ncp", ncp);
                    everywhere.absolute(ncf_cdf(x, df1, df2, ncp), want, where);
                    // Relative error is asked only from 1e-10 up. Below that the absolute limit
                    // alone applies: a true value of 1e-14 returned as 0 would be off by 1e-14,
                    // within 1e-13, though its relative error is 1.
                    if (want >= 1e-10) error.relative(ncf_cdf(x, df1, df2, ncp), want, where);
                }
            }
        }
    }
    error.expect_below(1e-12);
    everywhere.expect_below(1e-13);
}

// Ending the sum above the mode early changes no digit: the same doubles as
// the whole window, from small to large noncentralities and on both tails.
TEST(NoncentralF, EndingEarlyGivesTheWholeWindowsDouble) {
    for (double df1 : {0.7, 1.0, 2.0, 6.0, 24.0, 63.0}) {
        for (double df2 : {0.6, 1.2, 5.0, 12.0, 90.0, 1000.0, 1e6}) {
            for (double ncp : {1e-6, 0.01, 0.5, 3.0, 18.0, 70.0, 400.0, 2500.0, 1e4, 1e6}) {
                for (double x : {1e-4, 0.05, 0.4, 1.0, 2.1, 3.5, 8.0, 40.0, 1e3}) {
                    // ASSERT_EQ ends the test at the first mismatch, so a broken cutoff does not
                    // print up to 3780 failures, one for each grid point.
                    ASSERT_EQ(ncf_cdf(x, df1, df2, ncp),
                              detail::ncf_cdf_over_whole_window(x, df1, df2, ncp))
                        << "x " << x << " df1 " << df1 << " df2 " << df2 << " ncp " << ncp;
                }
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::dist
