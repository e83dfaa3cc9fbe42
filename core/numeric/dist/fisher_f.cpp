// F law through the incomplete beta function and its bisection inverse; from 1e6 degrees of
// freedom on either side, a mixture over the chi law of that side, inverted by halving.
#include "core/numeric/dist/fisher_f.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/numeric/dist/bisection.hpp"
#include "core/numeric/dist/chi_nodes.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/incomplete_gamma.hpp"
#include "core/numeric/dist/precondition.hpp"
#include "core/numeric/dist/quantile_memo.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::dist {

namespace {

// From these degrees of freedom on, on either side, the law is a mixture
// over the chi law of S = √(χ²_m/m) of the larger side m, as Student's t
// is: 64 Gauss–Legendre points on S within 12 standard deviations of 1,
// the density in its centred form and normalised by its own sum. There the
// incomplete beta's continued fraction, taken on the complement 1 − y of an
// argument y a little above its mean, loses about 1e-18·m of the value
// (1e-10 at m = 1e8, a negative interval width at m = 1e16).
constexpr double chi_mixture_df = 1e6;

bool by_chi_mixture(double df1, double df2) {
    return std::max(df1, df2) >= chi_mixture_df;
}

// P(F ≤ x), x > 0, over S of the larger side: with the denominator's,
// F = (χ²_df1/df1)/S², so E[P(df1/2, df1·x·S²/2)]; with the numerator's,
// F = S²/(χ²_df2/df2), so E[Q(df2/2, df2·S²/(2x))], which keeps a small
// lower tail's digits. About 1e-15 relative (the incomplete gamma's error).
double cdf_by_chi_mixture(double x, double df1, double df2) {
    const bool over_denominator = df2 >= df1;
    const double m = over_denominator ? df2 : df1;
    const auto& rule = gauss_legendre_64();
    const double reach = 12 / std::sqrt(2 * m);
    double sum = 0.0;
    double mass = 0.0;
    for (std::size_t i = 0; i < 64; ++i) {
        const double w = reach * rule.nodes[i];
        const double f = rule.weights[i] * chi_density_centred(w, m);
        const double s2 = (1 + w) * (1 + w);
        sum += f * (over_denominator ? gamma_inc_reg(df1 / 2, df1 * x * s2 / 2)
                                     : gamma_inc_upper_reg(df2 / 2, df2 * s2 / (2 * x)));
        mass += f;
    }
    return sum / mass;
}

// x with cdf_by_chi_mixture(x) = p: the limit law of the smaller side's
// quantile (χ²_df1/df1, or df2/χ²_df2) moves by a factor (1 ± 12/√(2m))²
// at most, so a bracket of a tenth either side of it holds the root (it is
// widened by doublings otherwise), then halved down to neighbouring doubles.
double quantile_by_chi_mixture(double p, double df1, double df2) {
    const double start = df2 >= df1 ? chi2_quantile(p, df1) / df1 : df2 / chi2_quantile(1 - p, df2);
    const auto below = [&](double x) { return cdf_by_chi_mixture(x, df1, df2) < p; };
    double lo = start > 0 && std::isfinite(start) ? start / 1.1 : 1.0;
    double hi = lo * 1.21;
    while (lo > 0 && !below(lo))
        lo /= 2;
    while (std::isfinite(hi) && below(hi))
        hi *= 2;
    return bisect(lo, hi, 2100, below);
}

}  // namespace

double f_cdf(double x, double df1, double df2) {
    if (!(df1 > 0 && df2 > 0)) fail_precondition("f_cdf requires df1, df2 > 0");
    if (x <= 0) return 0.0;
    // df1·x overflowing (x = +∞ included) would make y = ∞/∞; its limit is 1.
    const double scaled = df1 * x;
    if (std::isinf(scaled)) return 1.0;
    if (by_chi_mixture(df1, df2)) return cdf_by_chi_mixture(x, df1, df2);
    return beta_inc_reg(df1 / 2, df2 / 2, scaled / (df2 + scaled));
}

double f_quantile(double p, double df1, double df2) {
    if (!(p > 0 && p < 1)) fail_precondition("f_quantile requires 0 < p < 1", p);
    if (!(df1 > 0 && df2 > 0)) fail_precondition("f_quantile requires df1, df2 > 0");
    // Each thread remembers its recent quantiles (quantile_memo.hpp).
    thread_local QuantileMemo<3> memo;
    if (const double* known = memo.find({p, df1, df2})) return *known;
    double x;
    if (by_chi_mixture(df1, df2)) {
        x = quantile_by_chi_mixture(p, df1, df2);
    } else {
        const double u = std::min(beta_quantile_reg(p, df1 / 2, df2 / 2), 0.9999999999999998);
        x = df2 * u / (df1 * (1 - u));
    }
    memo.store({p, df1, df2}, x);
    return x;
}

}  // namespace sorvelt::dist
