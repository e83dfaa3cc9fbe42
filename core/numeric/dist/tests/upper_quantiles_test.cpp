#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

struct NormalRow {
    double q;
    double x;
};

struct OneDfRow {
    double q;
    double df;
    double x;
};

struct TwoDfRow {
    double q;
    double df1;
    double df2;
    double x;
};

// mpmath at 40 digits (reference/make_upper_quantiles.py): the tails of a
// test at the levels 1e-15, 1e-12 and 1e-8 (α and α/2), at half the smallest
// level accepted (2⁻⁵⁴), at 0.025 and at 0.7.
const NormalRow normal_rows[] = {
#include "core/numeric/dist/tests/reference/upper_quantiles_normal.inc"
};
const OneDfRow t_rows[] = {
#include "core/numeric/dist/tests/reference/upper_quantiles_t.inc"
};
const OneDfRow chi2_rows[] = {
#include "core/numeric/dist/tests/reference/upper_quantiles_chi2.inc"
};
const TwoDfRow f_rows[] = {
#include "core/numeric/dist/tests/reference/upper_quantiles_f.inc"
};

TEST(UpperQuantiles, NormalAgreesWithMpmath) {
    WorstError error("norm_upper_quantile against mpmath");
    for (const NormalRow& row : normal_rows)
        error.relative(norm_upper_quantile(row.q), row.x, at("q", row.q));
    error.expect_below(4e-16);
}

TEST(UpperQuantiles, StudentTAgreesWithMpmath) {
    WorstError error("t_upper_quantile against mpmath");
    for (const OneDfRow& row : t_rows)
        error.relative(t_upper_quantile(row.q, row.df), row.x, at("q", row.q, "df", row.df));
    error.expect_below(1e-14);
}

TEST(UpperQuantiles, ChiSquareAgreesWithMpmath) {
    WorstError error("chi2_upper_quantile against mpmath");
    for (const OneDfRow& row : chi2_rows)
        error.relative(chi2_upper_quantile(row.q, row.df), row.x, at("q", row.q, "df", row.df));
    error.expect_below(1e-14);
}

TEST(UpperQuantiles, FisherFAgreesWithMpmath) {
    WorstError error("f_upper_quantile against mpmath");
    for (const TwoDfRow& row : f_rows)
        error.relative(f_upper_quantile(row.q, row.df1, row.df2), row.x,
                       at("q", row.q, "df1", row.df1, "df2", row.df2));
    error.expect_below(1e-13);
}

// Where 1 − q is exact the upper quantile is the lower quantile of 1 − q,
// the very double; the beta's comes from the complementary law.
TEST(UpperQuantiles, MeetTheLowerQuantilesWhereTheComplementIsExact) {
    for (const double q : {0.5, 0.7, 0.9, 0.999}) {
        EXPECT_EQ(norm_upper_quantile(q), -norm_quantile(q)) << q;
        for (const double df : {1.0, 4.5, 30.0, 2e6}) {
            EXPECT_EQ(t_upper_quantile(q, df), t_quantile(1 - q, df)) << q << " " << df;
            EXPECT_EQ(chi2_upper_quantile(q, df), chi2_quantile(1 - q, df)) << q << " " << df;
            EXPECT_EQ(f_upper_quantile(q, df, 7), f_quantile(1 - q, df, 7)) << q << " " << df;
        }
        EXPECT_NEAR(beta_upper_quantile_reg(q, 2, 5), beta_quantile_reg(1 - q, 2, 5), 1e-15) << q;
    }
    EXPECT_EQ(norm_upper_quantile(0.5), 0.0);
    EXPECT_FALSE(std::signbit(norm_upper_quantile(0.5)));
}

// A tiny upper tail of the beta law, where the complement 1 − q would hold
// none of its digits: x with I_x(a, b) = 1 − q, checked by its own tail.
TEST(UpperQuantiles, BetaKeepsATinyUpperTail) {
    for (const double q : {1e-15, 5e-13, 1e-8}) {
        const double x = beta_upper_quantile_reg(q, 3, 40);
        EXPECT_NEAR(beta_inc_reg(40, 3, 1 - x) / q, 1, 1e-12) << q;
    }
}

}  // namespace
}  // namespace sorvelt::dist
