// Sample correlation coefficient: Hotelling's exact density with its hypergeometric series, integrated on Fisher's z scale by 8 × 64 Gauss–Legendre points.
#include "core/numeric/dist/sample_correlation.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/precondition.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::dist {

namespace {

constexpr std::size_t lanes = 4;  // the nodes whose series run side by side

constexpr double ln_sqrt_2pi = 0.9189385332046727;
constexpr double pi = 3.141592653589793;
// Where the density's series is taken in (1 − ρr)/2: there the direct one
// needs thousands of terms for few pairs, the transformed ones a dozen.
constexpr double near_one_below = 0.01;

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

void SeriesRatios::extend_to(std::size_t index) {
    // Ratios in blocks of 256, so that the table grows seldom.
    const std::size_t size = std::max(index + 1, ratios_.size() + 256);
    ratios_.reserve(size);
    while (ratios_.size() < size) {
        const double kd = static_cast<double>(ratios_.size());
        ratios_.push_back((kd + 0.5) * (kd + 0.5) / ((kd + 1) * (kd + c_)));
    }
}

CorrelationDensity::CorrelationDensity(double pairs, double correlation)
    : n(pairs),
      rho(correlation),
      ln_const(density_ln_const(pairs, correlation)),
      c(pairs - 0.5),
      z_rho(std::atanh(correlation)),
      half_width(pairs > 3 ? 14 * std::min(1.0, 1 / std::sqrt(pairs - 3)) : 14.0),
      m(pairs - 1.5),
      sin_pi_m(std::sin(pi * std::fmod(m, 2.0))),
      ln_near_one(m > 0 && std::fabs(sin_pi_m) >= 0.5
                      ? ln_gamma(c) + ln_gamma(m) - 2 * ln_gamma(pairs - 1)
                      : std::numeric_limits<double>::quiet_NaN()) {}

namespace {

// One series ₂F₁(½, ½; c; x) under way: its last term and its sum.
struct Series {
    double x;
    double term = 1;
    double series = 1;
};

// Runs a series on from step k to its end or the cap.
void run_on(Series& s, int k, SeriesRatios& ratios) {
    for (; k < CorrelationDensity::series_cap; ++k) {
        s.term *= ratios.at(k) * s.x;
        s.series += s.term;
        if (s.term < s.series * 1e-17) break;
    }
}

}  // namespace

double CorrelationDensity::density_from_series(double r, double series) const {
    return std::exp(ln_const + ((n - 4) / 2) * std::log(1 - r * r) - (n - 1.5) * std::log(1 - rho * r)) * series;
}

bool CorrelationDensity::near_one(double r) const {
    return !std::isnan(ln_near_one) && (1 - rho * r) / 2 < near_one_below;
}

double CorrelationDensity::density_near_one(double r, SeriesRatios& ratios) const {
    const double y = (1 - rho * r) / 2;
    // ₂F₁(½, ½; 1 − m; y): no denominator k + 1 − m is within a sixth of 0.
    double term = 1;
    double first = 1;
    for (int k = 0; k < series_cap; ++k) {
        const double kd = k;
        term *= (kd + 0.5) * (kd + 0.5) / ((kd + 1) * (kd + 1 - m)) * y;
        first += term;
        if (std::fabs(term) < std::fabs(first) * 1e-17) break;
    }
    Series second{y};
    run_on(second, 0, ratios);
    const double common = ln_const + ((n - 4) / 2) * std::log(1 - r * r);
    return std::exp(common + ln_near_one - m * std::log(1 - rho * r)) * first -
           std::exp(common - m * std::log(1 + rho * r)) * second.series / sin_pi_m;
}

double CorrelationDensity::density(double r) const {
    SeriesRatios ratios(c);
    if (near_one(r)) return density_near_one(r, ratios);
    Series s{(1 + rho * r) / 2};
    run_on(s, 0, ratios);
    return density_from_series(r, s.series);
}

std::array<double, 4> CorrelationDensity::densities(const std::array<double, 4>& at, SeriesRatios& ratios) const {
    // A node taken near one runs its series at r = 0 here, and is replaced
    // after.
    const std::array<bool, 4> near = {near_one(at[0]), near_one(at[1]), near_one(at[2]), near_one(at[3])};
    std::array<double, 4> r = at;
    for (std::size_t lane = 0; lane < 4; ++lane)
        if (near[lane]) r[lane] = 0;
    // Side by side until one ends, each lane in scalars of its own so that
    // nothing passes through memory; each lane not ended then runs on alone
    // from the next step.
    const double x0 = (1 + rho * r[0]) / 2, x1 = (1 + rho * r[1]) / 2;
    const double x2 = (1 + rho * r[2]) / 2, x3 = (1 + rho * r[3]) / 2;
    double t0 = 1, t1 = 1, t2 = 1, t3 = 1;
    double s0 = 1, s1 = 1, s2 = 1, s3 = 1;
    bool e0 = false, e1 = false, e2 = false, e3 = false;
    int k = 0;
    for (; k < series_cap; ++k) {
        const double ratio = ratios.at(k);
        t0 *= ratio * x0;
        t1 *= ratio * x1;
        t2 *= ratio * x2;
        t3 *= ratio * x3;
        s0 += t0;
        s1 += t1;
        s2 += t2;
        s3 += t3;
        e0 = t0 < s0 * 1e-17;
        e1 = t1 < s1 * 1e-17;
        e2 = t2 < s2 * 1e-17;
        e3 = t3 < s3 * 1e-17;
        if (e0 || e1 || e2 || e3) break;
    }
    std::array<Series, 4> s = {Series{x0, t0, s0}, Series{x1, t1, s1}, Series{x2, t2, s2}, Series{x3, t3, s3}};
    const std::array<bool, 4> ended = {e0, e1, e2, e3};
    std::array<double, 4> out{};
    for (std::size_t lane = 0; lane < 4; ++lane) {
        if (near[lane]) {
            out[lane] = density_near_one(at[lane], ratios);
            continue;
        }
        if (k < series_cap && !ended[lane]) run_on(s[lane], k + 1, ratios);
        out[lane] = density_from_series(r[lane], s[lane].series);
    }
    return out;
}

double CorrelationDensity::cdf_z(double z) const {
    const Window window = window_of(*this);
    if (z <= window.lo) return 0.0;
    if (z >= window.hi) return 1.0;
    const auto& rule = gauss_legendre_64();
    const double panel = (z - window.lo) / 8;
    SeriesRatios ratios(c);
    double sum = 0;
    for (int j = 0; j < 8; ++j) {
        const double start = window.lo + j * panel;
        const double half = panel / 2;
        const double mid = start + half;
        double part = 0;
        for (std::size_t i = 0; i < 64; i += lanes) {
            // Four nodes at a time, added in the rule's order.
            std::array<double, lanes> r{};
            std::array<double, lanes> jacobian{};
            for (std::size_t lane = 0; lane < lanes; ++lane) {
                r[lane] = std::tanh(mid + half * rule.nodes[i + lane]);
                jacobian[lane] = 1 - r[lane] * r[lane];
                // A node where 1 − r² is not positive adds 0; its series is
                // run at r = 0 and dropped.
                if (!(jacobian[lane] > 0)) r[lane] = 0;
            }
            const std::array<double, lanes> f = densities(r, ratios);
            for (std::size_t lane = 0; lane < lanes; ++lane) {
                const double density = jacobian[lane] > 0 ? f[lane] * jacobian[lane] : 0.0;
                part += rule.weights[i + lane] * density;
            }
        }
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
