// The F law from 1e6 degrees of freedom on either side, where it is a
// mixture over the chi law of that side: quantiles and distribution function
// against mpmath's incomplete beta (reference/make_fisher_f_large_df.py),
// and its continuity with the incomplete beta just below the switch.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

struct QuantileRow {
    double p;
    double df1;
    double df2;
    long double x;
};

constexpr QuantileRow quantile_rows[] = {
#include "core/numeric/dist/tests/reference/fisher_f_large_df.inc"
};

// 1, 5, 49 and 1000 degrees of freedom against 1e6 to 1e20 on the other
// side, both ways round, and both sides large: before, the quantile came
// from an incomplete beta that lost about 1e-18 of itself per degree of
// freedom (5e-3 at 5e16, where an interval for the intraclass correlation
// came out with a negative width). The mixture carries the incomplete
// gamma's error at half the smaller side's degrees of freedom, about
// (a·|ln y| + y + 30)·1e-16: some 1e-14 up to 49 degrees of freedom and
// 3e-13 at 1000 on the distribution function (relative to its smaller
// tail); the quantile's is that over x·f(x), up to 2e-14 (in the upper tail
// of 1 degree of freedom, where x·f(x) is 0.01). With both sides from 1e6
// the law is a few thousandths wide, and rounding the reference quantile to
// a double alone moves the distribution function by some 1e-12 of the tail.
TEST(FisherFLargeDf, QuantilesAgreeWithMpmath) {
    WorstError quantile_small("f_quantile, the other side's df <= 49 (relative)");
    WorstError quantile_large("f_quantile, the other side's df >= 1000 (relative)");
    WorstError cdf_small("f_cdf at the quantile, the other side's df <= 49 (relative to min(p, 1 - p))");
    WorstError cdf_large("f_cdf at the quantile, the other side's df >= 1000 (relative to min(p, 1 - p))");
    for (const QuantileRow& row : quantile_rows) {
        const std::string where = at("p", row.p, "df1", row.df1, "df2", row.df2);
        const bool small = std::fmin(row.df1, row.df2) <= 49;
        (small ? quantile_small : quantile_large)
            .relative(f_quantile(row.p, row.df1, row.df2), row.x, where);
        const double tail = std::fmin(row.p, 1 - row.p);
        (small ? cdf_small : cdf_large)
            .absolute(std::fabs(f_cdf(static_cast<double>(row.x), row.df1, row.df2) - row.p) / tail,
                      0.0L, where);
    }
    EXPECT_GT(quantile_small.count() + quantile_large.count(), 120);
    quantile_small.expect_below(5e-14);
    quantile_large.expect_below(5e-14);
    cdf_small.expect_below(5e-14);
    cdf_large.expect_below(5e-12);
}

// Just below 1e6 the incomplete beta's continued fraction on the complement
// is off by up to 2e-11 against mpmath (the mixture from 1e6 by 5e-15): the
// two meet within that.
TEST(FisherFLargeDf, SwitchIsContinuous) {
    const double below = std::nextafter(1e6, 0.0);
    for (double df1 : {1.0, 5.0, 49.0, 1000.0}) {
        for (double x : {0.5, 1.0, 1.2, 2.0}) {
            EXPECT_NEAR(f_cdf(x, df1, below), f_cdf(x, df1, 1e6), 5e-11) << df1 << " " << x;
            EXPECT_NEAR(f_cdf(x, below, df1), f_cdf(x, 1e6, df1), 5e-11) << df1 << " " << x;
        }
    }
}

}  // namespace
}  // namespace sorvelt::dist
