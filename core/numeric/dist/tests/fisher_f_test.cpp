#include <gtest/gtest.h>

#include <boost/math/distributions/fisher_f.hpp>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/dist/noncentral_chi_squared.hpp"
#include "core/numeric/dist/noncentral_f.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"
#include "core/numeric/dist/tests/precise.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::Precise;
using testing::WorstError;

// Boost 1.74's long double F quantile fails to converge at some of these
// points; the 50-digit type does not.
long double reference_f_quantile(double p, double df1, double df2) {
    const boost::math::fisher_f_distribution<Precise> law(df1, df2);
    return testing::to_long_double(boost::math::quantile(law, Precise(p)));
}

const double degrees[] = {0.5, 1, 2, 5, 10, 30, 100, 1000};

TEST(FisherF, EndsAndPublishedPoints) {
    EXPECT_EQ(f_cdf(0, 3, 7), 0.0);
    EXPECT_EQ(f_cdf(-1, 3, 7), 0.0);
    EXPECT_EQ(f_cdf(INFINITY, 3, 7), 1.0);
    EXPECT_EQ(f_cdf(1e308, 10, 7), 1.0);
    // F(0.95; 1, 1) is the square of t(0.975; 1) = tan(0.475π).
    EXPECT_NEAR(f_quantile(0.95, 1, 1) / std::pow(std::tan(0.475 * std::numbers::pi), 2), 1.0, 1e-13);
}

TEST(FisherF, QuantileNeverDividesByZero) {
    // The beta quantile rounds to 1 here; it is capped at 1 − 2⁻⁵².
    const double x = f_quantile(1 - 1e-16, 1000, 0.5);
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_GT(x, 0);
}

TEST(FisherF, CdfAgreesWithBoost) {
    WorstError error("f_cdf");
    for (double df1 : degrees) {
        for (double df2 : degrees) {
            const boost::math::fisher_f_distribution<long double> law(df1, df2);
            for (double x : {1e-3, 0.1, 0.5, 0.9, 1.0, 1.5, 3.0, 10.0}) {
                const long double want = boost::math::cdf(law, static_cast<long double>(x));
                if (want < 1e-300) continue;
                error.relative(f_cdf(x, df1, df2), want, at("x", x, "df1", df1, "df2", df2));
            }
        }
    }
    // Accuracy of the incomplete beta, worst for shapes of 500.
    error.expect_below(1e-12);
}

// u = df1·x/(df2 + df1·x) is the beta quantile: below 1e-20 it has only the
// 2^-120 resolution of its bisection, and close to 1 the rounding of 1 − u
// costs about 1e-16/(1 − u) relative.
TEST(FisherF, QuantileAgreesWithBoost) {
    WorstError central("f_quantile (1e-20 <= u <= 1 - 1e-3)");
    WorstError upper("f_quantile (1 - 1e-3 < u <= 1 - 1e-8)");
    for (double df1 : degrees) {
        for (double df2 : degrees) {
            for (double p : {1e-6, 0.01, 0.05, 0.5, 0.9, 0.95, 0.99}) {
                const long double want = reference_f_quantile(p, df1, df2);
                const long double u = df1 * want / (df2 + df1 * want);
                if (u < 1e-20L || u > 1 - 1e-8L) continue;
                (u > 1 - 1e-3L ? upper : central)
                    .relative(f_quantile(p, df1, df2), want, at("p", p, "df1", df1, "df2", df2));
            }
        }
    }
    EXPECT_GT(central.count(), 250);
    central.expect_below(1e-12);
    upper.expect_below(2e-8);
}

// The stated error of I_u(a, b) with b above 1e100: the fraction's about
// (a·|ln u| + 30)·1e-16 below shapes of 1e4 (a factor 3 for "about", as the
// incomplete beta's own tests allow), the quadrature's 2e-15 from them.
double stated_beta_error(double a, double u) {
    return a < 1e4 ? 3e-16 * (a * std::fabs(std::log(u)) + 30) : 2e-15;
}

// With 1e100 to the largest double's degrees of freedom in the denominator,
// df1·F is the chi-square law with df1 degrees of freedom (the two differ by
// about df1/df2), central or noncentral: the distribution functions agree to
// the incomplete beta's stated error at u = df1·x/(df2 + df1·x), below 1e-95
// here, and to u's own rounding, which shifts the value by about
// 1e-16·√df1 (u is 1e-16·√(df1/2) of its standard deviations wide); the
// chi-square law at the F quantile meets p as closely. The incomplete beta
// meets shapes up to 1e307 times apart, on both of its paths.
TEST(FisherF, HugeDenominatorDegreesGiveTheChiSquareLimit) {
    WorstError cdf("f_cdf at df2 >= 1e100 against chi2_cdf (in units of its stated error)");
    WorstError noncentral("ncf_cdf at df2 >= 1e100 against ncchi2_cdf (in units of its stated error)");
    WorstError quantile("chi2_cdf at df1 times f_quantile at df2 >= 1e100 against p (in the same units)");
    for (double df1 : {5.0, 30.0, 2e4, 1e6, 3e9}) {
        for (double df2 : {1e100, 1e200, 1e300, 1.7e308}) {
            const auto allowed = [&](double a, double x) {
                return stated_beta_error(a, df1 * x / (df2 + df1 * x)) + 1e-16 * std::sqrt(df1);
            };
            for (double k : {-3.0, -1.0, 0.0, 1.0, 3.0}) {
                const double x = std::max(1 + k * std::sqrt(2 / df1), 0.05);
                const double error = std::fabs(f_cdf(x, df1, df2) - chi2_cdf(df1 * x, df1));
                cdf.absolute(error / allowed(df1 / 2, x), 0.0L, at("x", x, "df1", df1, "df2", df2));
            }
            for (double ncp : {10.0, 1e4}) {
                const double x = (df1 + ncp) / df1;
                const double error = std::fabs(ncf_cdf(x, df1, df2, ncp) - ncchi2_cdf(df1 * x, df1, ncp));
                noncentral.absolute(error / allowed((df1 + ncp) / 2, x), 0.0L, at("ncp", ncp, "df1", df1, "df2", df2));
            }
            for (double p : {1e-6, 0.3, 0.5, 0.975}) {
                const double x = f_quantile(p, df1, df2);
                const double error = std::fabs(chi2_cdf(df1 * x, df1) - p);
                quantile.absolute(error / allowed(df1 / 2, x), 0.0L, at("p", p, "df1", df1, "df2", df2));
            }
        }
    }
    cdf.expect_below(1.0);
    noncentral.expect_below(1.0);
    quantile.expect_below(1.0);
}

// The upper tail taken as I_w(df2/2, df1/2) itself keeps its digits where
// 1 − f_cdf has none left, against mpmath (reference/make_tail_forms.py).
TEST(FisherF, TheUpperTailAgreesWithMpmathWhereOneLessTheCdfHasNoDigits) {
    struct Row {
        double x;
        double df1;
        double df2;
        double want;
    };
    const Row rows[] = {
#include "core/numeric/dist/tests/reference/f_upper_tail.inc"
    };
    testing::WorstError error("f_upper_tail");
    for (const Row& r : rows) {
        if (!(r.want > 1e-300)) continue;  // below the normal doubles
        error.relative(f_upper_tail(r.x, r.df1, r.df2), r.want, at("x", r.x, "df1", r.df1, "df2", r.df2));
    }
    error.expect_below(1e-13);
    EXPECT_EQ(f_upper_tail(0, 3, 4), 1.0);
    EXPECT_EQ(f_upper_tail(1e308, 1e10, 4), 0.0);
}

}  // namespace
}  // namespace sorvelt::dist
