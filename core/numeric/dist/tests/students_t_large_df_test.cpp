#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

struct TailRow {
    double t;
    double df;
    long double upper;
};

constexpr TailRow tail_rows[] = {
#include "core/numeric/dist/tests/reference/students_t_large_df.inc"
};

// Against mpmath's incomplete beta, df from 1e6 to 1e300 and tails down to
// 6e-300, each relative to itself (t_cdf(−t) is the tail itself) and
// against the stated 2e-16·(10 + t²).
TEST(StudentsTLargeDf, TailsAgreeWithMpmath) {
    WorstError error("t_cdf(-t), df >= 1e6 (relative, in units of the stated error)");
    for (const TailRow& row : tail_rows) {
        const double stated = 2e-16 * (10 + row.t * row.t);
        const double got = t_cdf(-row.t, row.df);
        error.absolute(std::fabs(got / static_cast<double>(row.upper) - 1) / stated, 0.0L,
                       at("t", row.t) + " " + at("df", row.df));
    }
    error.expect_below(1.0);
}

// The incomplete beta just below the switch and the chi mixture from it agree
// to the beta's stated loss there, 1e-16·df/t² and 5e-17·df of the tail.
TEST(StudentsTLargeDf, SwitchIsContinuous) {
    const double below = std::nextafter(1e6, 0.0);
    for (double t : {0.01, 0.3, 1.0, 2.0, 5.0, 12.0}) {
        const double tail = t_cdf(-t, 1e6);
        EXPECT_NEAR(t_cdf(-t, below) / tail, 1.0, 1e-16 * 1e6 / (t * t) + 5e-17 * 1e6) << t;
    }
}

// At df = 1e300 the law is the normal one, and its quantiles too.
TEST(StudentsTLargeDf, TheNormalLawAtTheEndOfTheDoubles) {
    for (double t : {-30.0, -2.0, 0.5, 3.0}) EXPECT_NEAR(t_cdf(t, 1e300) / norm_cdf(t), 1.0, 1e-15) << t;
    for (double p : {1e-300, 0.025, 0.6, 1 - 1e-16}) {
        EXPECT_NEAR(t_quantile(p, 1e300), norm_quantile(p), 1e-13 * std::fabs(norm_quantile(p))) << p;
    }
}

}  // namespace
}  // namespace sorvelt::dist
