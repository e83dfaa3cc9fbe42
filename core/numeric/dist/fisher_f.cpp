// F law through the incomplete beta function and its bisection inverse.
#include "core/numeric/dist/fisher_f.hpp"

#include <algorithm>
#include <cmath>

#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/precondition.hpp"
#include "core/numeric/dist/quantile_memo.hpp"

namespace sorvelt::dist {

double f_cdf(double x, double df1, double df2) {
    if (!(df1 > 0 && df2 > 0)) fail_precondition("f_cdf requires df1, df2 > 0");
    if (x <= 0) return 0.0;
    // df1·x overflowing (x = +∞ included) would make y = ∞/∞; its limit is 1.
    const double scaled = df1 * x;
    const double y = std::isinf(scaled) ? 1.0 : scaled / (df2 + scaled);
    return beta_inc_reg(df1 / 2, df2 / 2, y);
}

double f_quantile(double p, double df1, double df2) {
    if (!(p > 0 && p < 1)) fail_precondition("f_quantile requires 0 < p < 1", p);
    if (!(df1 > 0 && df2 > 0)) fail_precondition("f_quantile requires df1, df2 > 0");
    // Each thread remembers its recent quantiles (quantile_memo.hpp).
    thread_local QuantileMemo<3> memo;
    if (const double* known = memo.find({p, df1, df2})) return *known;
    const double u = std::min(beta_quantile_reg(p, df1 / 2, df2 / 2), 0.9999999999999998);
    const double x = df2 * u / (df1 * (1 - u));
    memo.store({p, df1, df2}, x);
    return x;
}

}  // namespace sorvelt::dist
