#include "methods/correlation/point_biserial/tate_mixture.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/base/saturate.hpp"
#include "core/numeric/dist/binomial.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/students_t.hpp"

namespace sorvelt::correlation::point_biserial {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// Binomial weights below this are left out of the mixture.
constexpr double smallest_weight = 1e-15;
constexpr int widening_steps_down = 60;
constexpr int widening_steps = 120;
constexpr int illinois_evaluations = 200;
constexpr double narrowest_bracket = 1e-12;
// The interpolation error a condensed mixture may add to its sums.
constexpr double condensed_error = 1e-17;
// Cramér's bound on |He_n(z)|·e^(−z²/4) over √(n!), divided by √(2π): the
// largest |Φ^(n+1)| is at most this times √(n!).
constexpr double hermite_bound = 1.086435 / 2.5066282746310002;

double standardised(double rho) {
    return rho / std::sqrt(1 - rho * rho);
}

bool stopped(const CancelCheck* cancel) {
    return cancel != nullptr && *cancel && (*cancel)();
}

// Where the mixture puts the quantile whose central t quantile is t, by the
// noncentral t's approximation δ + t·√(1 + δ²/(2ν)) at the mixture's mean
// shift δ = s̄·θ, its spread widened by the scales' variance: only where
// the bracket starts depends on it.
double approximate_quantile(const Mixture& mixture, double t, double theta) {
    double weight = 0;
    double first = 0;
    double second = 0;
    for (const Mixture::Component& c : mixture.components) {
        weight += c.weight;
        first += c.weight * c.scale;
        second += c.weight * c.scale * c.scale;
    }
    const double mean = first / weight;
    const double variance = std::max(second / weight - mean * mean, 0.0);
    const double shift = mean * theta;
    const double spread =
        std::sqrt(1 + shift * shift / (2 * mixture.df) + theta * theta * variance);
    const double x = shift + t * spread;
    return std::isfinite(x) ? x : t;
}

// The root of g, rising, from a bracket one unit either side of `start`,
// widened up to 120 times (each step doubling it, at most 60 downwards),
// then Illinois steps (at most 200 evaluations) until it is narrower than
// 1e-12. Not a number when the widened bracket does not enclose the root or
// when `cancel` answers true between evaluations.
template <class Rising>
double bracketed_root(double start, const Rising& g, const CancelCheck* cancel) {
    double lo = start - 1;
    double hi = start + 1;
    double g_lo = g(lo);
    double g_hi = g(hi);
    int steps = 0;
    for (int down = 0; g_lo > 0 && down < widening_steps_down; ++down, ++steps) {
        if (stopped(cancel)) return nan;
        lo -= hi - lo + 1;
        g_lo = g(lo);
    }
    for (; g_hi < 0 && steps < widening_steps; ++steps) {
        if (stopped(cancel)) return nan;
        hi += hi - lo + 1;
        g_hi = g(hi);
    }
    // The probability beyond the mixture's total weight (or below its lowest
    // mass): no point of the line is the quantile, and a bracket end is no
    // answer.
    if (!(g_lo <= 0 && g_hi >= 0)) return nan;
    if (hi - lo < narrowest_bracket) return (lo + hi) / 2;

    enum class Moved { none, lo, hi } previous = Moved::none;
    double x = lo;
    for (int evaluation = 0; evaluation < illinois_evaluations; ++evaluation) {
        if (stopped(cancel)) return nan;
        const double false_position = (lo * g_hi - hi * g_lo) / (g_hi - g_lo);
        x = lo < false_position && false_position < hi ? false_position : (lo + hi) / 2;
        const double g_x = g(x);
        if (g_x == 0) return x;
        if (g_x < 0) {
            lo = x;
            g_lo = g_x;
            if (previous == Moved::lo) g_hi /= 2;
            previous = Moved::lo;
        } else {
            hi = x;
            g_hi = g_x;
            if (previous == Moved::hi) g_lo /= 2;
            previous = Moved::hi;
        }
        if (hi - lo < narrowest_bracket) return x;
    }
    return x;
}

}  // namespace

Mixture::Mixture(std::uint64_t n, double probability) : df(static_cast<double>(n) - 2) {
    const double nd = static_cast<double>(n);
    const double mean = nd * probability;
    const double variance = (1 - probability) * mean;
    const double reach = 9 * std::sqrt(variance);
    const double low = std::floor(mean - reach - 1);
    const double high = std::ceil(reach + mean + 1);
    const auto k_lo = saturate_cast<std::uint64_t>(low);
    const std::uint64_t k_hi = high < nd ? saturate_cast<std::uint64_t>(high) : n;
    std::vector<double> masses;
    masses.reserve(static_cast<std::size_t>(k_hi - k_lo + 1));
    dist::BinomMass(n, probability).append_pmfs(k_lo, k_hi, masses);
    for (std::uint64_t k = k_lo; k <= k_hi; ++k) {
        const double w = masses[static_cast<std::size_t>(k - k_lo)];
        if (w < smallest_weight) continue;
        const double kd = static_cast<double>(k);
        components.push_back({w, std::sqrt((nd - kd) * kd / variance)});
    }
}

namespace {

// The bound on |F(s·θ) − p(s)| over [a, b] with m Chebyshev points, h =
// |θ|·(b − a)/2, in logarithms.
double log_interpolation_error(int m, double h) {
    const double md = m;
    return std::log(hermite_bound) + 0.5 * std::lgamma(md) + md * std::log(h) -
           (md - 1) * std::log(2.0) - std::lgamma(md + 1);
}

}  // namespace

Mixture Mixture::condensed(double theta_bound) const {
    if (components.empty()) return *this;
    double a = components.front().scale;
    double b = a;
    for (const Component& c : components) {
        a = std::min(a, c.scale);
        b = std::max(b, c.scale);
    }
    const double h = std::fabs(theta_bound) * (b - a) / 2;
    if (!(h >= 0)) return *this;
    int m = 1;
    const double allowed = std::log(condensed_error);
    while (m < static_cast<int>(components.size()) && log_interpolation_error(m, h) > allowed) ++m;
    if (m >= static_cast<int>(components.size())) return *this;

    // Points in increasing order, σ_j = c − r·cos((2j + 1)π/(2m)), with the
    // barycentric weights (−1)^j·sin((2j + 1)π/(2m)) of the first kind.
    const double centre = (a + b) / 2;
    const double radius = (b - a) / 2;
    std::vector<double> points(static_cast<std::size_t>(m));
    std::vector<double> barycentric(static_cast<std::size_t>(m));
    for (int j = 0; j < m; ++j) {
        const double angle = (2 * j + 1) * std::numbers::pi / (2 * m);
        points[static_cast<std::size_t>(j)] = centre - radius * std::cos(angle);
        barycentric[static_cast<std::size_t>(j)] = (j % 2 == 0 ? 1 : -1) * std::sin(angle);
    }
    Mixture out = *this;
    out.components.assign(static_cast<std::size_t>(m), Component{0, 0});
    for (std::size_t j = 0; j < points.size(); ++j) out.components[j].scale = points[j];
    std::vector<double> terms(points.size());
    for (const Component& c : components) {
        double sum = 0;
        std::size_t at_point = points.size();
        for (std::size_t j = 0; j < points.size(); ++j) {
            const double gap = c.scale - points[j];
            if (gap == 0) {
                at_point = j;
                break;
            }
            terms[j] = barycentric[j] / gap;
            sum += terms[j];
        }
        if (at_point < points.size()) {
            out.components[at_point].weight += c.weight;
            continue;
        }
        for (std::size_t j = 0; j < points.size(); ++j)
            out.components[j].weight += c.weight * (terms[j] / sum);
    }
    return out;
}

double Mixture::cdf(double x, double theta) const {
    double sum = 0;
    for (const Component& c : components)
        sum += c.weight * dist::nct_cdf(x, df, c.scale * theta);
    return sum;
}

double Mixture::upper_tail(double x, double theta) const {
    double sum = 0;
    for (const Component& c : components)
        sum += c.weight * (1 - dist::nct_cdf(x, df, c.scale * theta));
    return sum;
}

double Mixture::quantile(double p, double rho, const CancelCheck* cancel) const {
    if (!(p > 0 && p < 1)) return nan;
    const double central = dist::t_quantile(p, df);
    if (rho == 0) return central;
    const double theta = standardised(rho);
    return bracketed_root(approximate_quantile(*this, central, theta),
                          [&](double x) { return cdf(x, theta) - p; }, cancel);
}

double Mixture::upper_quantile(double q, double rho, const CancelCheck* cancel) const {
    if (!(q > 0 && q < 1)) return nan;
    const double central = dist::t_upper_quantile(q, df);
    if (rho == 0) return central;
    const double theta = standardised(rho);
    return bracketed_root(approximate_quantile(*this, central, theta),
                          [&](double x) { return q - upper_tail(x, theta); }, cancel);
}

double random_power_whole(std::uint64_t n, const Hypotheses& h, double alpha,
                          const CancelCheck* cancel) {
    const Mixture mixture = Mixture(n, h.probability)
                                .condensed(std::max(std::fabs(standardised(h.reference)),
                                                    std::fabs(standardised(h.anticipated))));
    const double theta = standardised(h.anticipated);
    // S(c): the chance under ρ₁ that the statistic falls at or below c.
    const auto below = [&](double c) { return mixture.cdf(c, theta); };
    if (h.one_sided) {
        const bool upwards = h.anticipated >= h.reference;
        const double c = upwards ? mixture.upper_quantile(alpha, h.reference, cancel)
                                 : mixture.quantile(alpha, h.reference, cancel);
        if (std::isnan(c)) return nan;
        return upwards ? 1 - below(c) : below(c);
    }
    const double low = mixture.quantile(alpha / 2, h.reference, cancel);
    if (std::isnan(low)) return nan;
    const double high = mixture.upper_quantile(alpha / 2, h.reference, cancel);
    if (std::isnan(high)) return nan;
    return below(low) + 1 - below(high);
}

}  // namespace sorvelt::correlation::point_biserial
