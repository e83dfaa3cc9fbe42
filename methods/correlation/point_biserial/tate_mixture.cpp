#include "methods/correlation/point_biserial/tate_mixture.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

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

double standardised(double rho) {
    return rho / std::sqrt(1 - rho * rho);
}

bool stopped(const CancelCheck* cancel) {
    return cancel != nullptr && *cancel && (*cancel)();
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
    const dist::BinomMass mass(n, probability);
    for (std::uint64_t k = k_lo; k <= k_hi; ++k) {
        const double w = mass.pmf(k);
        if (w < smallest_weight) continue;
        const double kd = static_cast<double>(k);
        components.push_back({w, std::sqrt((nd - kd) * kd / variance)});
    }
}

double Mixture::cdf(double x, double theta) const {
    double sum = 0;
    for (const Component& c : components)
        sum += c.weight * dist::nct_cdf(x, df, c.scale * theta);
    return sum;
}

double Mixture::quantile(double p, double rho, const CancelCheck* cancel) const {
    if (!(p > 0 && p < 1)) return nan;
    if (rho == 0) return dist::t_quantile(p, df);
    const double theta = standardised(rho);
    double largest = 0;
    for (const Component& c : components)
        largest = std::max(largest, c.scale);  // a NaN scale never wins
    const double shifted = dist::nct_quantile(p, df, largest * theta);
    const double central = dist::t_quantile(p, df);
    double lo = theta >= 0 ? std::min(central, 0.0) - 1 : shifted - 1;
    double hi = theta >= 0 ? shifted + 1 : std::max(central, 0.0) + 1;

    const auto g = [&](double x) { return cdf(x, theta) - p; };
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
    // p beyond the mixture's total weight (or below its lowest mass): no
    // point of the line is the quantile, and a bracket end is no answer.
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

double random_power_whole(std::uint64_t n, const Hypotheses& h, double alpha,
                          const CancelCheck* cancel) {
    const Mixture mixture(n, h.probability);
    const double theta = standardised(h.anticipated);
    // S(c): the chance under ρ₁ that the statistic falls at or below c.
    const auto below = [&](double c) { return mixture.cdf(c, theta); };
    if (h.one_sided) {
        const bool upwards = h.anticipated >= h.reference;
        const double c = mixture.quantile(upwards ? 1 - alpha : alpha, h.reference, cancel);
        if (std::isnan(c)) return nan;
        return upwards ? 1 - below(c) : below(c);
    }
    const double low = mixture.quantile(alpha / 2, h.reference, cancel);
    if (std::isnan(low)) return nan;
    const double high = mixture.quantile(1 - alpha / 2, h.reference, cancel);
    if (std::isnan(high)) return nan;
    return below(low) + 1 - below(high);
}

}  // namespace sorvelt::correlation::point_biserial
