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

double largest_scale(const Mixture& mixture) {
    double largest = 0;
    for (const Mixture::Component& c : mixture.components)
        largest = std::max(largest, c.scale);  // a NaN scale never wins
    return largest;
}

// The root of g, rising, from a bracket around the central t quantile and
// the largest component's (its side by the sign of θ), widened up to 120
// times, then Illinois steps (at most 200 evaluations) until it is narrower
// than 1e-12. Not a number when the widened bracket does not enclose the
// root or when `cancel` answers true between evaluations.
template <class Rising>
double bracketed_root(double central, double shifted, double theta, const Rising& g,
                      const CancelCheck* cancel) {
    double lo = theta >= 0 ? std::min(central, 0.0) - 1 : shifted - 1;
    double hi = theta >= 0 ? shifted + 1 : std::max(central, 0.0) + 1;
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

double Mixture::upper_tail(double x, double theta) const {
    double sum = 0;
    for (const Component& c : components)
        sum += c.weight * (1 - dist::nct_cdf(x, df, c.scale * theta));
    return sum;
}

double Mixture::quantile(double p, double rho, const CancelCheck* cancel) const {
    if (!(p > 0 && p < 1)) return nan;
    if (rho == 0) return dist::t_quantile(p, df);
    const double theta = standardised(rho);
    const double shifted = dist::nct_quantile(p, df, largest_scale(*this) * theta);
    const double central = dist::t_quantile(p, df);
    return bracketed_root(central, shifted, theta, [&](double x) { return cdf(x, theta) - p; }, cancel);
}

double Mixture::upper_quantile(double q, double rho, const CancelCheck* cancel) const {
    if (!(q > 0 && q < 1)) return nan;
    if (rho == 0) return dist::t_upper_quantile(q, df);
    const double theta = standardised(rho);
    const double central = dist::t_upper_quantile(q, df);
    // The largest component's quantile only places the bracket; where 1 − q
    // rounds to 1 it has none, and the central one shifted stands in.
    const double largest = largest_scale(*this) * theta;
    const double shifted = 1 - q < 1 ? dist::nct_quantile(1 - q, df, largest) : central + largest;
    return bracketed_root(central, shifted, theta, [&](double x) { return q - upper_tail(x, theta); },
                cancel);
}

double random_power_whole(std::uint64_t n, const Hypotheses& h, double alpha,
                          const CancelCheck* cancel) {
    const Mixture mixture(n, h.probability);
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
