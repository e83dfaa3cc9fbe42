// Sample correlation coefficient: Hotelling's exact density with its hypergeometric series, integrated on Fisher's z scale by 8 × 64 Gauss–Legendre points.
#include "core/numeric/dist/sample_correlation.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/precondition.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::dist {

namespace {

constexpr double ln_sqrt_2pi = 0.9189385332046727;

struct Window {
    double lo;
    double hi;
};

Window window_of(const CorrelationDensity& law) {
    return {std::max(law.z_rho - law.half_width, -18.0), std::min(law.z_rho + law.half_width, 18.0)};
}

// The density of z = atanh r: f(r)·(1 − r²), 0 where 1 − r² is not positive.
double density_z(const CorrelationDensity& law, double z) {
    const double r = std::tanh(z);
    const double jacobian = 1 - r * r;
    if (!(jacobian > 0)) return 0.0;
    return law.density(r) * jacobian;
}

void check_sample_size(const char* function, double n) {
    if (!(n > 2)) fail_precondition(std::string(function) + " requires n > 2", n);
}

void check_correlation(const char* function, double rho) {
    if (!(std::fabs(rho) < 1)) fail_precondition(std::string(function) + " requires |rho| < 1", rho);
}

// ((n − 1)/2)·ln(1 − ρ²) + ln(n − 2) + ln Γ(n − 1) − ln √(2π) − ln Γ(n − ½),
// the log-gammas taken in that order so that n − 1 is checked first.
double density_ln_const(double n, double rho) {
    const double ln_gamma_n_minus_1 = ln_gamma(n - 1);
    const double ln_gamma_n_minus_half = ln_gamma(n - 0.5);
    return ((n - 1) / 2) * std::log(1 - rho * rho) + std::log(n - 2) + ln_gamma_n_minus_1 - ln_sqrt_2pi -
           ln_gamma_n_minus_half;
}

}  // namespace

CorrelationDensity::CorrelationDensity(double pairs, double correlation)
    : n(pairs),
      rho(correlation),
      ln_const(density_ln_const(pairs, correlation)),
      c(pairs - 0.5),
      z_rho(std::atanh(correlation)),
      half_width(pairs > 3 ? 14 * std::min(1.0, 1 / std::sqrt(pairs - 3)) : 14.0) {}

double CorrelationDensity::density(double r) const {
    const double x = (1 + rho * r) / 2;
    double term = 1;
    double series = 1;
    for (int k = 0; k < 20000; ++k) {
        const double kd = k;
        term *= (kd + 0.5) * (kd + 0.5) / ((kd + 1) * (kd + c)) * x;
        series += term;
        if (term < series * 1e-17) break;
    }
    return std::exp(ln_const + ((n - 4) / 2) * std::log(1 - r * r) - (n - 1.5) * std::log(1 - rho * r)) * series;
}

double CorrelationDensity::cdf_z(double z) const {
    const Window window = window_of(*this);
    if (z <= window.lo) return 0.0;
    if (z >= window.hi) return 1.0;
    const auto& rule = gauss_legendre_64();
    const double panel = (z - window.lo) / 8;
    double sum = 0;
    for (int j = 0; j < 8; ++j) {
        const double start = window.lo + j * panel;
        const double half = panel / 2;
        const double mid = start + half;
        double part = 0;
        for (std::size_t i = 0; i < 64; ++i) part += rule.weights[i] * density_z(*this, mid + half * rule.nodes[i]);
        sum += half * part;
    }
    return std::clamp(sum, 0.0, 1.0);
}

double sample_correlation_cdf(double r, double n, double rho) {
    check_sample_size("sample_correlation_cdf", n);
    check_correlation("sample_correlation_cdf", rho);
    if (r <= -1) return 0.0;
    if (r >= 1) return 1.0;
    if (rho == 0) return t_cdf(r * std::sqrt(n - 2) / std::sqrt(1 - r * r), n - 2);
    return CorrelationDensity(n, rho).cdf_z(std::atanh(r));
}

double sample_correlation_quantile(double p, double n, double rho) {
    if (!(p > 0 && p < 1)) fail_precondition("sample_correlation_quantile requires 0 < p < 1", p);
    check_sample_size("sample_correlation_quantile", n);
    check_correlation("sample_correlation_quantile", rho);
    if (rho == 0) {
        const double t = t_quantile(p, n - 2);
        return t / std::sqrt(t * t + n - 2);
    }
    const CorrelationDensity law(n, rho);
    auto [lo, hi] = window_of(law);
    if (!(lo + 1e-9 < hi - 1e-9)) return rho;
    const double spread = n > 3 ? 1 / std::sqrt(n - 3) : 1.0;
    double z = std::clamp(law.z_rho + spread * norm_quantile(p), lo + 1e-9, hi - 1e-9);
    for (int iteration = 0; iteration < 80; ++iteration) {
        const double cdf = law.cdf_z(z);
        if (cdf < p) {
            lo = z;
        } else {
            hi = z;
        }
        if (hi - lo < 1e-14) return std::tanh((lo + hi) / 2);
        const double slope = density_z(law, z);
        const double candidate = z - (cdf - p) / slope;
        const bool newton = std::isfinite(slope) && slope > 0 && candidate > lo && candidate < hi;
        z = newton ? candidate : (lo + hi) / 2;
    }
    return std::tanh((lo + hi) / 2);
}

}  // namespace sorvelt::dist
