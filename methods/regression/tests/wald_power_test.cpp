// The family's Wald power: the level at no shift, the sign of the shift, the
// wrong tail a two-sided test also counts, and values from SciPy's normal law
// (reference/make_wald_power_reference.py, output committed beside it).

#include <gtest/gtest.h>

#include "core/numeric/dist/normal.hpp"
#include "methods/regression/missing_participants.hpp"
#include "methods/regression/wald_power.hpp"

namespace sorvelt::regression {
namespace {

// Declared before the include that follows, whose rows the SciPy test reads through this type; the
// include sits inside the namespaces so that it can see the struct.
struct WaldRow {
    bool one_sided;
    double shift, spread, alpha, power;
};
#include "methods/regression/tests/reference/wald_power_reference.inc"

// With shift 0 and spread 1 the one-sided power is Φ(−z) = α, and the two-sided one is two tails
// of α/2 each. At α = 0.5 the one-sided quantile is 0.
TEST(WaldPower, NoShiftWithUnitSpreadRejectsAtTheLevel) {
    for (double alpha : {0.001, 0.01, 0.05, 0.1, 0.5}) {
        EXPECT_NEAR(wald_power(true, 0, 1, alpha), alpha, 1e-15) << alpha;
        EXPECT_NEAR(wald_power(false, 0, 1, alpha), alpha, 1e-15) << alpha;
    }
}

// A shift of exactly 0 takes the shift ≥ 0 branch, giving Φ((0 − z)/spread). With z ≈ 1.645, a
// spread of 4 yields about Φ(−0.41) = 0.34, far from the level 0.05.
TEST(WaldPower, NoShiftWithAnotherSpreadLooksInTheUpperTail) {
    const double z = dist::norm_upper_quantile(0.05);
    for (double spread : {0.5, 0.85, 1.3, 4.0})
        EXPECT_DOUBLE_EQ(wald_power(true, 0, spread, 0.05), dist::norm_cdf(-z / spread))
            << spread;
}

// Up to the rounding of the two tails' sum.
TEST(WaldPower, EitherSidednessIsSymmetricInTheSignOfTheShift) {
    // One-sided, negating the shift changes branch but leaves the same argument, shift − z;
    // two-sided, the two terms of the sum trade places.
    for (bool one_sided : {true, false}) {
        for (double shift : {0.3, 1.0, 2.8, 6.0}) {
            for (double spread : {0.7, 1.0, 1.6}) {
                EXPECT_NEAR(wald_power(one_sided, -shift, spread, 0.05),
                            wald_power(one_sided, shift, spread, 0.05), 1e-16)
                    << one_sided << " " << shift << " " << spread;
            }
        }
    }
}

TEST(WaldPower, TwoSidedCountsTheWrongTailToo) {
    // The two-sided level 0.05 puts 0.025 in each tail, so z ≈ 1.96. At shift 3 the right tail is
    // about 0.85 and the wrong one only Φ(−4.96), still above 0.
    const double z = dist::norm_upper_quantile(0.025);
    for (double shift : {0.5, 1.5, 3.0}) {
        const double right_tail = 1 - dist::norm_cdf(z - shift);
        const double wrong_tail = dist::norm_cdf(-z - shift);
        EXPECT_GT(wrong_tail, 0) << shift;
        EXPECT_DOUBLE_EQ(wald_power(false, shift, 1, 0.05), wrong_tail + right_tail) << shift;
    }
    // Far shifts must saturate at 1. The one-sided case with −12 also shows that the rejection
    // side follows the sign: a fixed upper tail would give a power near 0.
    EXPECT_NEAR(wald_power(false, 12, 1, 0.05), 1, 1e-15);
    EXPECT_NEAR(wald_power(true, -12, 1, 0.05), 1, 1e-15);
}

TEST(WaldPower, AgreesWithSciPy) {
    for (const WaldRow& row : wald_rows) {
        EXPECT_NEAR(wald_power(row.one_sided, row.shift, row.spread, row.alpha), row.power, 1e-15)
            << row.one_sided << " " << row.shift << " " << row.spread << " " << row.alpha;
    }
}

TEST(MissingParticipants, NamesTheParticipantsAxis) {
    EXPECT_EQ(missing_participants(), ComputeError::missing_parameter("participants"));
}

}  // namespace
}  // namespace sorvelt::regression
