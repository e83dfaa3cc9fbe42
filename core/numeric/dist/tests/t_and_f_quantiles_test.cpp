#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

struct TRow {
    double p;
    double df;
    double quantile;
};

struct FRow {
    double p;
    double df1;
    double df2;
    double quantile;
};

// R's beta quantile taken from both tails (make_t_and_f_quantiles.R):
// probabilities from 1e-300 to 1 − 1e-6, degrees of freedom from 1 to 1e6.
const TRow from_r_t[] = {
#define T_ROWS
#include "core/numeric/dist/tests/reference/t_and_f_quantiles.inc"
#undef T_ROWS
};

const FRow from_r_f[] = {
#define F_ROWS
#include "core/numeric/dist/tests/reference/t_and_f_quantiles.inc"
#undef F_ROWS
};

// Up to 1000 degrees of freedom, and from 1e6 on (the mixture over the chi
// law), the t quantile has twelve digits, down to tails of 1e-300; at 1e4
// and 1e5 the computed tail is a staircase of relative steps 1e-16·df/t²,
// widest near the centre, which the quantile inherits.
TEST(StudentTQuantile, AgreesWithRsBetaQuantile) {
    WorstError usual("t_quantile against R (df <= 1000 or df >= 1e6)");
    WorstError staircase("t_quantile against R (df 1e4 and 1e5)");
    for (const TRow& row : from_r_t) {
        const bool stairs = row.df > 1000 && row.df < 1e6;
        (stairs ? staircase : usual)
            .relative(t_quantile(row.p, row.df), row.quantile, at("p", row.p, "df", row.df));
    }
    EXPECT_GT(usual.count(), 150);
    usual.expect_below(1e-12);
    staircase.expect_below(3e-10);
}

// The F quantile x comes from the beta quantile u = df1·x/(df2 + df1·x) as
// df2·u/(df1·(1 − u)): twelve digits while u stays below 1 − 1e-3, except
// that at p = 1 − 1e-6 the double nearest p carries the tail to 1.1e-10
// only; nearer u = 1 the rounding of 1 − u, about 1.1e-16/(1 − u) relative,
// comes on top. With 1e5 denominator degrees of freedom (a second shape of
// 5e4 under a first below 1e4, the continued fraction's weakest case) the
// quantile keeps eleven digits (2.3e-12 at p = 1e-10 with one numerator
// degree of freedom, where mpmath at 40 digits agrees with R to 3e-16).
TEST(FisherFQuantile, AgreesWithRsBetaQuantile) {
    WorstError central("f_quantile against R (u <= 1 - 1e-3, p <= 0.999)");
    WorstError lopsided("f_quantile against R (df2 = 1e5, u <= 1 - 1e-3, p <= 0.999)");
    WorstError far_tail("f_quantile against R (u <= 1 - 1e-3, p = 1 - 1e-6)");
    WorstError near_one("f_quantile against R (u > 1 - 1e-3), relative to 1e-10 + 4e-16/(1 - u)");
    for (const FRow& row : from_r_f) {
        const double got = f_quantile(row.p, row.df1, row.df2);
        const std::string where = at("p", row.p, "df1", row.df1, "df2", row.df2);
        // 1 − u from the reference quantile without cancellation.
        const double one_minus_u = row.df2 / (row.df2 + row.df1 * row.quantile);
        if (one_minus_u < 1e-3) {
            const double error = std::fabs(got - row.quantile) / row.quantile;
            near_one.absolute(error / (1e-10 + 4e-16 / one_minus_u), 0.0L, where);
        } else {
            (row.p > 0.999 ? far_tail : row.df2 == 1e5 ? lopsided : central)
                .relative(got, row.quantile, where);
        }
    }
    EXPECT_GT(central.count(), 600);
    central.expect_below(1e-12);
    lopsided.expect_below(5e-12);
    far_tail.expect_below(1e-10);
    near_one.expect_below(1.0);
}

}  // namespace
}  // namespace sorvelt::dist
