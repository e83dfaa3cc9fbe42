// 64 Gauss–Legendre nodes of the chi law of s = √(χ²_df/df), weights normalised to sum to 1.
#include "core/numeric/dist/chi_nodes.hpp"

#include <cmath>

#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/log1pmx.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::dist {

double chi_density_centred(double w, double df) {
    return std::exp((df - 1) * log1pmx(w) - w - df / 2 * w * w);
}

double chi_density(double s, double df, double ln_const) {
    return std::exp((df - 1) * std::log(s) + ln_const - (df / 2) * (s * s));
}

namespace {

// Where the density's terms cancel beyond repair (df above about 1e15) or
// its mass underflows (df near 0), the law is a point to double precision: 1
// when df is large, 0 when it is tiny (χ²_df is then 0 but for a probability
// of about df). Every node sits there with weight 1/64.
ChiNodes degenerate_chi_nodes(ChiNodes chi, double df) {
    chi.nodes.fill(df < 1 ? 0.0 : 1.0);
    chi.weights.fill(1.0 / 64);
    return chi;
}

}  // namespace

ChiNodes chi_nodes(double df) {
    ChiNodes chi{};
    const double spread = 9.5 / std::sqrt(2 * df);
    chi.lo = spread < 1 ? 1 - spread : 0.0;
    chi.hi = 1 + spread;
    chi.ln_const = chi_ln_const(df);
    const auto& rule = gauss_legendre_64();
    const double half = (chi.hi - chi.lo) / 2;
    const double mid = (chi.hi + chi.lo) / 2;
    chi.mass = 0;
    for (std::size_t i = 0; i < 64; ++i) {
        chi.nodes[i] = rule.nodes[i] * half + mid;
        chi.weights[i] = rule.weights[i] * half * chi_density(chi.nodes[i], df, chi.ln_const);
        chi.mass += chi.weights[i];
    }
    if (!(chi.mass > 0 && chi.mass < INFINITY)) return degenerate_chi_nodes(chi, df);
    for (double& weight : chi.weights) weight /= chi.mass;
    return chi;
}

}  // namespace sorvelt::dist
