/*
 * Integrates the area under a binormal curve over z, gives its derivatives in closed form and
 * combines two curves into a covariance. The functions share no state. A caller puts the
 * derivatives found for the same a, b and range into a BinormalCurve before asking for a
 * covariance; the area itself does not enter it.
 */
#include "methods/diagnostic/roc.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/numeric/dist/normal.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::diagnostic::roc {
namespace {

// Beyond ±8.5 the normal density is below 1e-15: the quadrature stops there.
constexpr double z_limit = 8.5;
constexpr int panels = 8;

const double two_pi = 2 * std::numbers::pi;

}  // namespace

double partial_area(double a, double b, double lower, double upper) {
    // Rates of 0 and 1 have infinite quantiles, so the limits stand in for them. The full range
    // then gives panels 17/8 = 2.125 wide.
    const double z1 = lower <= 0 ? -z_limit : std::max(dist::norm_quantile(lower), -z_limit);
    const double z2 = upper >= 1 ? z_limit : std::min(dist::norm_quantile(upper), z_limit);
    if (z1 >= z2) return 0.0;
    const double h = (z2 - z1) / panels;
    const double d = h / 2;
    const auto& rule = dist::gauss_legendre_64();
    // One running sum over the panels from z1, the nodes in the rule's order.
    double sum = 0.0;
    for (int p = 0; p < panels; ++p) {
        const double c = z1 + (p + 0.5) * h;
        for (std::size_t i = 0; i < rule.nodes.size(); ++i) {
            const double x = c + d * rule.nodes[i];
            sum += rule.weights[i] * dist::norm_cdf(a + b * x) * std::exp(-x * x / 2);
        }
    }
    return d * sum / std::sqrt(two_pi);
}

Derivatives f_g(double a, double b, double lower, double upper) {
    const double e = 1 + b * b;
    const double E = std::exp(-a * a / (2 * e));
    const double f_whole = E / std::sqrt(two_pi * e);
    const double g_whole = -a * b * E / std::sqrt(two_pi * e * e * e);
    if (lower <= 0 && upper >= 1) return {f_whole, g_whole};
    // The quantiles of the range, ±8.5 only at the ends of the unit interval.
    const auto z_of = [](double x) {
        if (x <= 0) return -z_limit;
        if (x >= 1) return z_limit;
        return dist::norm_quantile(x);
    };
    // Completing the square in φ(a + b·z)·φ(z) leaves a normal density with mean −shift and
    // variance 1/e. h1 and h2 standardise the ends to it, so mass is the range's share of f_whole.
    const double shift = a * b / e;
    const double h1 = std::sqrt(e) * (z_of(lower) + shift);
    const double h2 = std::sqrt(e) * (z_of(upper) + shift);
    const double mass = dist::norm_cdf(h2) - dist::norm_cdf(h1);
    return {f_whole * mass,
            E / (two_pi * e) * (std::exp(-h1 * h1 / 2) - std::exp(-h2 * h2 / 2)) + g_whole * mass};
}

// One curve passed twice with both correlations 1 gives its variance, f²(1 + b²/R + a²/2) + g²b²(1
// + R)/(2R) + f·g·a·b. R is a divisor and must not be 0.
double binormal_covariance(const BinormalCurve& c1, const BinormalCurve& c2, double R, double r_d,
                           double r_n) {
    return c1.f * c2.f * (r_d + r_n * c1.b * c2.b / R + r_d * r_d * c1.a * c2.a / 2) +
           c1.g * c2.g * c1.b * c2.b * (r_n * r_n + R * r_d * r_d) / (2 * R) +
           c1.f * c2.g * r_d * r_d * c1.a * c2.b / 2 + c2.f * c1.g * r_d * r_d * c2.a * c1.b / 2;
}

}  // namespace sorvelt::diagnostic::roc
