#include <gtest/gtest.h>

#include <boost/math/distributions/students_t.hpp>
#include <cmath>

#include "core/numeric/dist/tost_power.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

TEST(TostPower, InvalidInputsGiveZero) {
    EXPECT_EQ(tost_t_power(0, 0.1, 20, 0, 0.05), 0.0);
    EXPECT_EQ(tost_t_power(0, 0, 20, 0.2, 0.05), 0.0);
    EXPECT_EQ(tost_t_power(0, 0.1, 0, 0.2, 0.05), 0.0);
    EXPECT_EQ(tost_t_power(0, INFINITY, 20, 0.2, 0.05), 0.0);
    EXPECT_EQ(tost_t_power(0, 0.1, 20, NAN, 0.05), 0.0);
    EXPECT_EQ(tost_t_power(0, 0.1, NAN, 0.2, 0.05), 0.0);
}

// r2 = (0.2/(0.1·1.646))² ≈ 1.476 exceeds the support's upper end ≈ 1.424:
// the closed form applies, and the integral over the whole support agrees.
TEST(TostPower, ClosedFormAndIntegralAgree) {
    const double closed = tost_t_power(0, 0.1, 1000, 0.2, 0.05);
    EXPECT_NEAR(closed, 0.2765, 5e-5);
    EXPECT_NEAR(detail::tost_t_power_by_quadrature(0, 0.1, 1000, 0.2, 0.05), closed, 1e-15);
    for (double effect : {0.0, 0.03, 0.08}) {
        for (double df : {200.0, 1000.0, 5000.0}) {
            const double se = 0.05;
            const double via_integral = detail::tost_t_power_by_quadrature(effect, se, df, 0.2, 0.05);
            EXPECT_NEAR(via_integral, tost_t_power(effect, se, df, 0.2, 0.05), 1e-14) << effect << " " << df;
        }
    }
}

TEST(TostPower, SymmetricInTheSignOfTheEffect) {
    for (double df : {3.5, 5.0, 24.0}) {
        for (double effect : {0.02, 0.1}) {
            EXPECT_NEAR(tost_t_power(effect, 0.08, df, 0.25, 0.05), tost_t_power(-effect, 0.08, df, 0.25, 0.05), 1e-15);
        }
    }
}

// An independent evaluation of P(|d̂| < margin − t·se·s) by a fine midpoint
// rule over s in long double: the quadrature over the support, including the
// geometric split at s = 0 for fractional df below 4, must match it.
long double reference_power(double effect, double se, double df, double margin, double t) {
    const long double h = df / 2.0L;
    const long double c = h * std::log(h) - std::lgamma(h) + std::log(2.0L);
    long double sum = 0;
    const long double top = margin / (t * se);
    const int steps = 200000;
    const long double step = top / steps;
    for (int i = 0; i < steps; ++i) {
        const long double s = (i + 0.5L) * step;
        const long double density = std::exp(c + (df - 1) * std::log(s) - h * s * s);
        const long double upper = (margin - t * s * se - effect) / se;
        const long double lower = (t * s * se - margin - effect) / se;
        const long double reject = 0.5L * (std::erfc(-upper / std::sqrt(2.0L)) - std::erfc(-lower / std::sqrt(2.0L)));
        sum += density * reject * step;
    }
    return sum;
}

// df = 5 has the support [0, 19.0] of s², so the integral starts at s = 0;
// df = 3.5 splits its first panel geometrically towards 0.
TEST(TostPower, IntegralAgreesWithAFineMidpointRule) {
    WorstError error("tost_t_power by quadrature");
    for (double df : {5.0, 3.5, 12.0}) {
        const double t = boost::math::quantile(boost::math::students_t_distribution<long double>(df), 0.95L);
        for (double effect : {0.0, 0.05}) {
            const double margin = 0.25, se = 0.1;
            error.relative(tost_t_power(effect, se, df, margin, 0.05), reference_power(effect, se, df, margin, t),
                           at("df", df, "effect", effect));
        }
    }
    // Most of this is the reference's own error (h², 5e-12 at this step; it
    // falls fourfold with twice the steps).
    error.expect_below(1e-11);
}

TEST(TostPower, ZeroWhenRejectionIsImpossibleOverTheSupport) {
    // margin/(se·t) tiny: r2 below the lower end of the support.
    EXPECT_EQ(tost_t_power(0, 1, 400, 0.5, 0.05), 0.0);
}

}  // namespace
}  // namespace sorvelt::dist
