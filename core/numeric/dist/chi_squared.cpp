// Chi-square through the incomplete gamma function; quantile by 80 halvings of a Chernoff-type
// bracket, each thread remembering its recent quantiles.
#include "core/numeric/dist/chi_squared.hpp"

#include <cmath>
#include <numbers>

#include "core/numeric/dist/bisection.hpp"
#include "core/numeric/dist/incomplete_gamma.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/precondition.hpp"
#include "core/numeric/dist/quantile_memo.hpp"

namespace sorvelt::dist {

double chi2_cdf(double x, double df) {
    if (!(df > 0)) fail_precondition("chi2_cdf requires df > 0", df);
    if (x <= 0) return 0.0;
    return gamma_inc_reg(df / 2, x / 2);
}

namespace detail {

double chi2_quantile_by_halving(double p, double df) {
    const double l = std::log(1 - p);
    const double hi = df - 2 * l + 2 * std::sqrt(-l * df);
    return bisect(0.0, hi, 80, [&](double mid) {
        const double cdf = mid <= 0 ? 0.0 : gamma_inc_reg(df / 2, mid / 2);
        return cdf < p;
    });
}

}  // namespace detail

double chi2_quantile(double p, double df) {
    if (!(p > 0 && p < 1)) fail_precondition("chi2_quantile requires 0 < p < 1", p);
    if (!(df > 0)) fail_precondition("chi2_quantile requires df > 0", df);
    // Each thread remembers its recent quantiles (quantile_memo.hpp): a size
    // search asks for the critical values at every size it has tried before,
    // and each costs 80 incomplete gammas.
    thread_local QuantileMemo<2> memo;
    if (const double* known = memo.find({p, df})) return *known;
    const double quantile = detail::chi2_quantile_by_halving(p, df);
    memo.store({p, df}, quantile);
    return quantile;
}

double chi_ln_const(double df) {
    const double h = df / 2;
    return std::numbers::ln2 + h * std::log(h) - ln_gamma(h);
}

}  // namespace sorvelt::dist
