#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/numeric/dist/incomplete_gamma.hpp"
#include "core/numeric/dist/incomplete_gamma_large.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

struct GammaRow {
    double a;
    double x;
    long double p;
    long double q;
};

constexpr GammaRow gamma_rows[] = {
#include "core/numeric/dist/tests/reference/incomplete_gamma_large.inc"
};

// Against the density integrated by mpmath, from a = 1000 to 1e30 and from
// 26 standard deviations below the mean to 26 above: each tail relative to
// itself, so that one of 1e-180 keeps its digits (the stated 3e-16·aη²/2
// there is 1e-13).
TEST(IncompleteGammaLarge, AgreesWithMpmathInBothTails) {
    WorstError error("gamma_inc_reg and gamma_inc_upper_reg, a >= 1000 (relative)");
    for (const GammaRow& row : gamma_rows) {
        const std::string where = at("a", row.a) + " " + at("x", row.x);
        if (row.p > 1e-300L) error.relative(gamma_inc_reg(row.a, row.x), row.p, where);
        if (row.q > 1e-300L) error.relative(gamma_inc_upper_reg(row.a, row.x), row.q, where + " upper");
    }
    error.expect_below(2e-13);
}

// The series and the continued fraction just below the switch and the
// expansion from it: within the series' error there, (|a ln x| + x)·1e-16,
// about 1e-12; the shape moves by one unit in the last place.
TEST(IncompleteGammaLarge, SwitchIsContinuous) {
    WorstError error("gamma_inc_reg across a = 1000 (relative)");
    const double a = detail::large_gamma_shape;
    const double below = std::nextafter(a, 0.0);
    for (double k : {-20.0, -6.0, -1.0, 0.0, 0.5, 2.0, 5.0}) {
        const double x = a + k * std::sqrt(a);
        error.relative(gamma_inc_reg(a, x), gamma_inc_reg(below, x), at("k", k));
        error.relative(gamma_inc_upper_reg(a, x), gamma_inc_upper_reg(below, x), at("upper k", k));
    }
    error.expect_below(3e-11);
}

// Shapes and arguments at the ends of the doubles: 0, 1 or a value in between,
// never a NaN, and P + Q = 1.
TEST(IncompleteGammaLarge, ExtremeArgumentsStayInRange) {
    for (double a : {1e4, 1e100, 1e300, 1.7e308}) {
        for (double x : {1e-300, 1.0, a / 2, a, a * (1 + 1e-15), 2 * a, 1e308, double(INFINITY)}) {
            const double p = gamma_inc_reg(a, x);
            const double q = gamma_inc_upper_reg(a, x);
            EXPECT_TRUE(p >= 0 && p <= 1) << a << " " << x << " " << p;
            EXPECT_NEAR(p + q, 1.0, 4e-16) << a << " " << x;
        }
        EXPECT_NEAR(gamma_inc_reg(a, a), 0.5, 1 / (2 * std::sqrt(a)));
    }
}

}  // namespace
}  // namespace sorvelt::dist
