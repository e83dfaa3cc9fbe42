/*
 * Checks ln Γ, its form for 1 + a, the Stirling remainder and ln B against Boost, evaluated in
 * long double or, where large terms cancel, in Precise. Sweeps hand each error to a WorstError
 * along with its arguments, and the bound is tested once after the loops. Errors are relative
 * where the reference is at least 1 in magnitude and absolute below that, because ln Γ crosses
 * zero at 1 and 2, where a relative error would grow without limit.
 */
#include <gtest/gtest.h>

#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/special_functions/log1p.hpp>
#include <algorithm>
#include <cmath>

#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"
#include "core/numeric/dist/tests/precise.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::Precise;
using testing::to_long_double;
using testing::WorstError;

TEST(LnGamma, ZerosAtOneAndTwo) {
    EXPECT_NEAR(ln_gamma(1), 0.0, 1e-15);
    EXPECT_NEAR(ln_gamma(2), 0.0, 1e-15);
}

TEST(LnGamma, AgreesWithBoostFromTinyToHugeArguments) {
    WorstError relative("ln_gamma (relative, |ln Γ| >= 1)");
    WorstError absolute("ln_gamma (absolute, |ln Γ| < 1)");
    for (double e = -300; e <= 8; e += 0.05) {
        for (double mantissa : {1.0, 1.7, 2.9, 5.3}) {
            const double x = mantissa * std::pow(10.0, e);
            const long double want = boost::math::lgamma(static_cast<long double>(x));
            if (std::fabs(want) >= 1) {
                relative.relative(ln_gamma(x), want, at("x", x));
            } else {
                absolute.absolute(ln_gamma(x), want, at("x", x));
            }
        }
    }
    // The sweep by decades puts few points near the zeros at 1 and 2, so this one walks across
    // them in steps of 0.001. The largest magnitude here is ln 2, about 0.693 at x = 3, so the
    // points all belong to the absolute measure.
    for (double x = 0.5; x <= 3; x += 0.001) {
        const long double want = boost::math::lgamma(static_cast<long double>(x));
        if (std::fabs(want) < 1) absolute.absolute(ln_gamma(x), want, at("x", x));
    }
    relative.expect_below(2e-15);
    absolute.expect_below(2e-15);
}

// ln Γ(1 + a) near its zero keeps a relative accuracy that ln_gamma(1 + a),
// accurate to 1e-15 absolute there, does not.
TEST(LnGamma, OnePlusSmallArgumentsKeepTheirRelativeAccuracy) {
    WorstError error("ln_gamma_1p (relative, a < 1/4)");
    WorstError beyond("ln_gamma_1p (absolute, a >= 1/4, as ln_gamma(1 + a))");
    for (double e = -300; e <= 0.5; e += 0.01) {
        const double a = std::pow(10.0, e);
        // tgamma1pm1 gives Γ(1 + a) − 1 without forming 1 + a, which would round to 1 for a =
        // 1e-300 and leave a reference of 0.
        const long double want =
            boost::math::log1p(boost::math::tgamma1pm1(static_cast<long double>(a)));
        // The sweep runs on to a of about 3.16 and so passes a = 1, where ln Γ(2) = 0; only the
        // absolute measure is usable there.
        if (a < 0.25) {
            error.relative(ln_gamma_1p(a), want, at("a", a));
        } else {
            beyond.absolute(ln_gamma_1p(a), want, at("a", a));
        }
    }
    EXPECT_EQ(ln_gamma_1p(0), 0.0);
    error.expect_below(4e-16);
    beyond.expect_below(2e-15);
}

// The halves come from a table; each must hold its own argument's value,
// which its neighbours on either side, computed by the formula, bracket.
TEST(LnGamma, TabulatedHalvesAgreeWithBoostAndTheirNeighbours) {
    WorstError error("ln_gamma at the halves 0.5 ... 32.5");
    for (int i = 1; i <= 65; ++i) {
        const double x = 0.5 * i;
        const long double want = boost::math::lgamma(static_cast<long double>(x));
        if (std::fabs(want) >= 1) {
            error.relative(ln_gamma(x), want, at("x", x));
        } else {
            error.absolute(ln_gamma(x), want, at("x", x));
        }
        const double below = ln_gamma(std::nextafter(x, 0.0));
        const double above = ln_gamma(std::nextafter(x, 64.0));
        // Averaging the two neighbours cancels the slope of ln Γ. The tolerance grows with the
        // value: at x = 32.5, where ln Γ is about 80, it is about 3.2e-13.
        EXPECT_NEAR(ln_gamma(x), (below + above) / 2, 4e-15 * std::max(1.0, std::fabs(below))) << x;
    }
    error.expect_below(2e-15);
}

TEST(LnGamma, KeepsTheDigitsOfArgumentsBelowTheRoundingOfOneMinusX) {
    // x − 1 rounds to −1 below 1.1e-16; ln Γ(x) is then −ln x − γx.
    for (double x : {1e-17, 1e-20, 1e-100, 1e-300}) EXPECT_NEAR(ln_gamma(x) / -std::log(x), 1.0, 1e-15) << x;
}

TEST(StirlingCorrection, IsTheRemainderOfStirlingsFormula) {
    WorstError error("stirling_correction");
    for (double x = 10; x < 1e7; x *= 1.37) {
        const Precise px = x;
        // Near x = 1e7, ln Γ is about 1.5e8 and the remainder about 8e-9, so some 16 digits
        // cancel; long double would leave only two or three correct ones.
        const Precise want = boost::math::lgamma(px) - ((px - 0.5) * log(px) - px + log(sqrt(2 * boost::math::constants::pi<Precise>())));
        error.relative(stirling_correction(x), to_long_double(want), at("x", x));
    }
    // At x = 10 the first omitted term of the series, 3617/(122400·x¹⁵), is
    // 3.6e-15 of ε(10); it shrinks fast above.
    error.expect_below(4e-15);
}

TEST(LnBeta, IsSymmetricAndAgreesWithBoostOnEverySide) {
    const double values[] = {0.05, 0.5, 1, 2.5, 7, 9.999, 10, 10.001, 25, 300, 1e4, 1e6, 1e9};
    WorstError error("ln_beta");
    for (double a : values) {
        for (double b : values) {
            // The equality is exact: swapping the arguments may not change even the last bit.
            EXPECT_EQ(ln_beta(a, b), ln_beta(b, a)) << a << " " << b;
            const Precise pa = a;
            const Precise pb = b;
            // With a = 1e9 and b = 0.05, terms near 2e10 cancel to about 1.9, hence the higher
            // precision.
            const long double want = to_long_double(boost::math::lgamma(pa) + boost::math::lgamma(pb) - boost::math::lgamma(pa + pb));
            if (std::fabs(want) >= 1) {
                error.relative(ln_beta(a, b), want, at("a", a, "b", b));
            } else {
                error.absolute(ln_beta(a, b), want, at("a", a, "b", b));
            }
        }
    }
    error.expect_below(3e-15);
}

TEST(LnBeta, AgreesAcrossTheSwitchToStirlingForms) {
    for (double a : {9.999, 10.001}) {
        for (double b : {9.999, 10.001, 3.0, 40.0}) {
            // The two shapes lie on either side of 10, so the pairs have both arguments below it,
            // one on each side, or both above. The tolerance is wider than for ln_beta alone
            // because the right side subtracts rounded values, up to about 145 for ln Γ(50).
            EXPECT_NEAR(ln_beta(a, b), ln_gamma(a) + ln_gamma(b) - ln_gamma(a + b), 1e-12) << a << " " << b;
        }
    }
}

}  // namespace
}  // namespace sorvelt::dist
