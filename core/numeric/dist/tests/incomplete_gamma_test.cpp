#include <gtest/gtest.h>

#include <boost/math/special_functions/gamma.hpp>
#include <cmath>

#include "core/numeric/dist/incomplete_gamma.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

TEST(IncompleteGamma, ZeroAtAndBelowTheOrigin) {
    EXPECT_EQ(gamma_inc_reg(2.5, 0), 0.0);
    EXPECT_EQ(gamma_inc_reg(2.5, -1), 0.0);
}

TEST(IncompleteGamma, RepeatedShapeGivesTheSameBitsThroughTheMemo) {
    const double first = gamma_inc_reg(7.25, 3.0);
    gamma_inc_reg(7.25, 11.0);
    gamma_inc_reg(0.5, 1.0);
    EXPECT_EQ(gamma_inc_reg(7.25, 3.0), first);
}

// Relative error of P over shapes from 0.01 to 10⁴ and x from 10⁻³·a to 10·a.
TEST(IncompleteGamma, AgreesWithBoost) {
    WorstError moderate("gamma_inc_reg (a <= 100)");
    WorstError large("gamma_inc_reg (a > 100)");
    for (double a : {0.01, 0.1, 0.5, 1.0, 1.5, 2.5, 7.0, 10.0, 33.3, 100.0, 1000.0, 1e4}) {
        for (double f : {1e-3, 0.01, 0.1, 0.3, 0.6, 0.8, 0.9, 0.95, 1.0, 1.05, 1.1, 1.3, 1.6, 2.0, 3.0, 5.0, 10.0}) {
            for (double shift : {0.0, 1.0}) {
                const double x = f * a + shift;
                const long double want = boost::math::gamma_p(static_cast<long double>(a), static_cast<long double>(x));
                if (want < 1e-300) continue;
                (a <= 100 ? moderate : large).relative(gamma_inc_reg(a, x), want, at("a", a, "x", x));
            }
        }
    }
    moderate.expect_below(1e-13);
    // The factor e^(a ln x − x − ln Γ(a)) carries an error of about
    // |a ln x|·1e-16, which reaches 1e-11 at a = 10⁴.
    large.expect_below(3e-11);
}

// In the continued-fraction region P is near 1 and a small Q = 1 − P is only
// known to rounding of 1: check it in absolute terms.
TEST(IncompleteGamma, UpperTailIsAccurateInAbsoluteTerms) {
    WorstError error("1 - gamma_inc_reg (absolute)");
    for (double a : {0.5, 1.0, 3.0, 20.0, 200.0}) {
        for (double f : {1.5, 2.0, 4.0, 10.0}) {
            const double x = f * a + 1;
            error.absolute(1 - gamma_inc_reg(a, x),
                           boost::math::gamma_q(static_cast<long double>(a), static_cast<long double>(x)),
                           at("a", a, "x", x));
        }
    }
    error.expect_below(2e-15);
}

}  // namespace
}  // namespace sorvelt::dist
