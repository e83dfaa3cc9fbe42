// Noncentral t at large |δ|: one-dimensional integrals over the normal numerator or the chi denominator, a few hundred nodes whatever δ.
#include "core/numeric/dist/noncentral_t_large_shift.hpp"

#include <algorithm>
#include <cmath>

#include "core/numeric/dist/chi_nodes.hpp"
#include "core/numeric/dist/incomplete_gamma.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"
#include "core/numeric/tables/normal_nodes.hpp"

namespace sorvelt::dist::detail {

namespace {

// P(S ≥ s) for S = √(χ²_df/df): 1 at s ≤ 0, 0 where df·s²/2 overflows.
double chi_upper_tail(double s, double df) {
    if (!(s > 0)) return 1.0;
    const double x = df / 2 * s * s;
    if (!(x < INFINITY)) return 0.0;
    return gamma_inc_upper_reg(df / 2, x);
}

// E[P(S ≥ (Z + δ)/t)]: the chi tail varies slowly on the scale of Z here.
double over_the_normal(double t, double df, double delta) {
    const auto& normal = normal_nodes();
    double sum = 0.0;
    double mass = 0.0;
    for (std::size_t i = 0; i < 64; ++i) {
        sum += normal.weights[i] * chi_upper_tail((normal.nodes[i] + delta) / t, df);
        mass += normal.weights[i];
    }
    return std::clamp(sum / mass, 0.0, 1.0);
}

// The integrals of f·Φ and of f over the chi law's range.
struct Integrals {
    double numerator = 0.0;
    double mass = 0.0;
};

// E[Φ(tS − δ)] for df > 100, where 12 standard deviations of the chi law
// stay above 0.
double over_the_chi_law(double t, double df, double delta) {
    const auto& rule = gauss_legendre_64();
    const double reach = 12 / std::sqrt(2 * df);
    // u = tS − δ = (t − δ) + t·w: t − δ is exact when t and δ are close,
    // which is where the step lies inside the law.
    const double offset = t - delta;
    const double u_lo = offset - t * reach;
    const double u_hi = offset + t * reach;
    if (u_lo >= 10) return 1.0;
    if (u_hi <= -10) return 0.0;
    // At the largest df the chi law is narrower than t can resolve: S = 1.
    if (!(u_lo < u_hi)) return norm_cdf(offset);

    Integrals total;
    // A piece of the w axis where Φ is taken as `phi` (0 or 1).
    const auto plain = [&](double w_a, double w_b, double phi) {
        if (!(w_a < w_b)) return;
        const double half = (w_b - w_a) / 2;
        const double mid = (w_a + w_b) / 2;
        for (std::size_t i = 0; i < 64; ++i) {
            const double f = half * rule.weights[i] * chi_density_centred(mid + half * rule.nodes[i], df);
            total.mass += f;
            total.numerator += phi * f;
        }
    };
    // The step, integrated in u with w = (u − (t − δ))/t and dw = du/t.
    const double u_a = std::max(u_lo, -10.0);
    const double u_b = std::min(u_hi, 10.0);
    const double w_a = u_lo >= -10 ? -reach : (u_a - offset) / t;
    const double w_b = u_hi <= 10 ? reach : (u_b - offset) / t;
    plain(-reach, w_a, 0.0);
    {
        const double half = (u_b - u_a) / 2;
        const double mid = (u_a + u_b) / 2;
        for (std::size_t i = 0; i < 64; ++i) {
            const double u = mid + half * rule.nodes[i];
            const double f = half / t * rule.weights[i] * chi_density_centred((u - offset) / t, df);
            total.mass += f;
            total.numerator += norm_cdf(u) * f;
        }
    }
    plain(w_b, reach, 1.0);
    return std::clamp(total.numerator / total.mass, 0.0, 1.0);
}

}  // namespace

double nct_cdf_large_shift(double t, double df, double delta) {
    if (delta <= -large_shift) return 1.0;
    if (t == 0) return norm_cdf(-delta);
    if (t == INFINITY) return 1.0;
    return df <= 100 ? over_the_normal(t, df, delta) : over_the_chi_law(t, df, delta);
}

}  // namespace sorvelt::dist::detail
