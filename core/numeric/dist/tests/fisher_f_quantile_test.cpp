// The F quantile by Halley steps against mpmath's incomplete beta
// (reference/make_fisher_f_quantiles.py): probabilities from 1e-40 to
// 1 − 1e-12 on both sides, degrees of freedom from ½ to 1e5 on either.

#include <gtest/gtest.h>

#include <cmath>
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

constexpr QuantileRow rows[] = {
#include "core/numeric/dist/tests/reference/fisher_f_quantiles.inc"
};

// The error the quantile is allowed at the reference root x, relative: the
// incomplete beta's stated error e = (|a ln y| + |b ln(1 − y)| + 30)·1e-16
// over the slope x·f(x)/T of the log tail against ln x, plus 1e-16·s/(1 − s)
// for the rounding of the tail's argument s (y for the lower tail, 1 − y
// for the upper) where it is near 1.
long double allowed(const QuantileRow& row) {
    const long double a = row.df1 / 2.0L;
    const long double b = row.df2 / 2.0L;
    const long double y = row.df1 * row.x / (row.df2 + row.df1 * row.x);
    const long double w = row.df2 / (row.df2 + row.df1 * row.x);
    const long double ln_b = std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
    const long double x_density = std::exp(a * std::log(y) + b * std::log(w) - ln_b);
    const bool upper = row.p > 0.5;
    const long double tail = upper ? 1 - static_cast<long double>(row.p) : row.p;
    const long double stated = (std::fabs(a * std::log(y)) + std::fabs(b * std::log(w)) + 30) * 1e-16L;
    const long double s_over_rest = upper ? w / y : y / w;
    return stated / (x_density / tail) + 1e-16L * s_over_rest;
}

// Every row within 4 units of that error, which holds the steps to the
// noise of the tail wherever the tail is well conditioned, not only where it
// is weak (3.4 seen, with 1e4 and 1e5 degrees of freedom, shapes where the
// continued fraction itself misses its stated error by that much: the tail
// computed at the reference root misses p by 2.5 times it); and the plain
// relative errors: a few units of 1e-15 with both sides up to 300, 1.2e-12
// with 1e4 or 1e5 against up to 300 on the other side (the tail taken at a
// point 1e-4 from 1), 7e-14 with both from 1e4, 3e-14 at p = 1e-40 (with
// half a degree of freedom, x near 1e-160 is the tail's fourth power).
TEST(FisherFQuantileSteps, AgreeWithMpmathToTheTailsOwnError) {
    WorstError units("f_quantile against mpmath (in units of the tail's error over its slope)");
    WorstError moderate("f_quantile against mpmath (df1, df2 <= 300, p >= 1e-12; relative)");
    WorstError lopsided("f_quantile against mpmath (1e4 or 1e5 against <= 300, p >= 1e-12; relative)");
    WorstError large("f_quantile against mpmath (df1, df2 >= 1e4, p >= 1e-12; relative)");
    WorstError far_tail("f_quantile against mpmath (p = 1e-40; relative)");
    for (const QuantileRow& row : rows) {
        const std::string where = at("p", row.p, "df1", row.df1, "df2", row.df2);
        const double got = f_quantile(row.p, row.df1, row.df2);
        const long double error = std::fabs(got - row.x) / row.x;
        units.absolute(static_cast<double>(error / allowed(row)), 0.0L, where);
        const bool both_moderate = row.df1 <= 300 && row.df2 <= 300;
        const bool both_large = row.df1 >= 1e4 && row.df2 >= 1e4;
        (row.p < 1e-13 ? far_tail : both_moderate ? moderate : both_large ? large : lopsided)
            .relative(got, row.x, where);
    }
    EXPECT_GT(units.count(), 900);
    units.expect_below(4.0);
    moderate.expect_below(1e-14);
    lopsided.expect_below(2e-12);
    large.expect_below(1e-13);
    far_tail.expect_below(5e-14);
}

// With equal degrees of freedom F and 1/F share one law: the median is 1
// on every route (the steps, the halving below half a degree of freedom, the
// chi mixture from 1e6), and the quartiles are each other's reciprocals.
TEST(FisherFQuantile, EqualDegreesOfFreedomAreSymmetricAboutOne) {
    for (double df : {0.2, 0.5, 1.0, 7.5, 300.0, 1e4, 1e7}) {
        EXPECT_EQ(f_quantile(0.5, df, df), 1.0) << df;
        EXPECT_NEAR(f_quantile(0.25, df, df) * f_quantile(0.75, df, df), 1.0, 1e-13) << df;
    }
}

// Below half a degree of freedom, and below tails of 1e-40, the halving of
// the beta quantile serves: on either side of each edge the two agree
// wherever the halving resolves the quantile (u = df1·x/(df2 + df1·x) from
// 1e-20 to 1 − 1e-3, or below 2^-120, where it halves in the doubles'
// order); the quantile itself moves by some 1e-16 across the edge.
bool halving_resolves(double x, double df1, double df2) {
    const double u = df1 * x / (df2 + df1 * x);
    return (u >= 1e-20 && u <= 1 - 1e-3) || u < 0x1p-120;
}

TEST(FisherFQuantileSteps, MeetTheHalvingAtTheirEdges) {
    WorstError edges("f_quantile either side of half a degree of freedom or of p = 1e-40 (relative)");
    const auto compare = [&](double p_below, double df1_below, double df2_below, double p, double df1, double df2) {
        const double halving = f_quantile(p_below, df1_below, df2_below);
        if (!halving_resolves(halving, df1_below, df2_below)) return;
        edges.relative(f_quantile(p, df1, df2), halving, at("p", p, "df1", df1, "df2", df2));
    };
    const double below_half = std::nextafter(0.5, 0.0);
    for (double other : {0.5, 1.0, 30.0, 1e4}) {
        for (double p : {1e-30, 1e-6, 0.05, 0.5, 0.95}) {
            compare(p, below_half, other, p, 0.5, other);
            compare(p, other, below_half, p, other, 0.5);
        }
    }
    const double below_edge = std::nextafter(1e-40, 0.0);
    for (double df1 : {0.5, 1.0, 3.0, 30.0, 300.0}) {
        for (double df2 : {0.5, 3.0, 300.0}) compare(below_edge, df1, df2, 1e-40, df1, df2);
    }
    EXPECT_GT(edges.count(), 30);
    edges.expect_below(1e-13);
}

}  // namespace
}  // namespace sorvelt::dist
