#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/noncentral_t_large_shift.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

struct LargeShiftRow {
    double t;
    double df;
    double delta;
    long double p;
};

constexpr LargeShiftRow large_shift_rows[] = {
#include "core/numeric/dist/tests/reference/noncentral_t_large_shift.inc"
};

// Against E[Φ(tS − δ)] integrated by mpmath: δ from 40 (the far tail) to
// 1e17, df from 0.5 to 1e33, across the bulk of each law.
TEST(NoncentralTLargeShift, AgreesWithMpmathAtLargeShifts) {
    WorstError error("nct_cdf at |delta| >= 40 (absolute)");
    for (const LargeShiftRow& row : large_shift_rows) {
        error.absolute(nct_cdf(row.t, row.df, row.delta), row.p,
                       at("t", row.t) + " " + at("df", row.df) + " " + at("delta", row.delta));
        // The lower side through the reflection.
        error.absolute(1 - nct_cdf(-row.t, row.df, -row.delta), row.p, at("reflected t", row.t));
    }
    error.expect_below(1e-14);
}

// The series just below the switch and the integral forms from it agree to
// the series' own accuracy (1e-12, as against Boost), the shift moving by one
// unit in the last place; the main branch and the far tail alike.
TEST(NoncentralTLargeShift, SwitchIsContinuous) {
    WorstError error("nct_cdf across |delta| = 40");
    const double below = std::nextafter(40.0, 0.0);
    for (double df : {0.7, 2.0, 30.0, 100.0, 101.0, 1000.0, 1e4}) {
        const double spread = 40 / std::sqrt(2 * df) + 1;
        for (double k : {-5.0, -2.0, -0.5, 0.0, 1.0, 3.0, 6.0}) {
            const double t = df < 10 ? 40 * std::exp(k / 3) : 40 + k * spread;
            const std::string where = at("df", df) + " " + at("t", t);
            error.absolute(nct_cdf(t, df, 40), nct_cdf(t, df, below), where);
            error.absolute(nct_cdf(t, df, -40), nct_cdf(t, df, -below), where + " negative");
            error.absolute(nct_outside(t, df, 40), nct_outside(t, df, below), where + " outside");
        }
        // The far tail, df/(t² + df) < 1e-6.
        for (double t : {2e3 * std::sqrt(df), 1e6 * std::sqrt(df)}) {
            error.absolute(nct_cdf(t, df, 40), nct_cdf(t, df, below), at("far df", df) + " " + at("t", t));
        }
    }
    error.expect_below(1e-12);
}

// The requests that never returned: shifts of 8e17 and more, and of −9.2e18,
// at small degrees of freedom, answered at once and in range.
TEST(NoncentralTLargeShift, EnormousShiftsAnswerTheirLimits) {
    for (double df : {2.0, 98.0, 1e6}) {
        EXPECT_EQ(nct_cdf(2.0, df, 8e17), 0.0) << df;
        EXPECT_EQ(1 - nct_outside(2.0, df, 8e17), 0.0) << df;
        EXPECT_EQ(nct_outside(2.0, df, -9.2e18), 1.0) << df;
        EXPECT_EQ(nct_cdf(2.0, df, -9.2e18), 1.0) << df;
        EXPECT_EQ(nct_cdf(-2.0, df, 9.2e18), 0.0) << df;
    }
    // Half of the law lies below its shift when S is pinned at 1.
    EXPECT_NEAR(nct_cdf(1e300, 1e300, 1e300), 0.5, 1e-15);
}

}  // namespace
}  // namespace sorvelt::dist
