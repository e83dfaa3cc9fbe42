// Incomplete beta at large shapes: the tail beyond x integrated in the distance from the mean by 4 × 32 Gauss–Legendre points, the density in centred form; about 1e-15.
#include "core/numeric/dist/incomplete_beta_large.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/log1pmx.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::dist::detail {

namespace {

// u·v − w with the product's rounding error kept: exact when u·v and w are
// close, as they are beside the mean.
double product_minus(double u, double v, double w) {
    const double product = u * v;
    const double error = std::fma(u, v, -product);
    return (product - w) + error;
}

struct Law {
    double a;
    double b;
    double mean;        // μ = a/r
    double complement;  // 1 − μ = b/r

    // ℓ(d) − ln(t(1 − t)): the log density at t = μ + d up to ln C.
    double log_density(double d) const {
        const double t = mean + d;
        const double rest = complement - d;
        if (!(t > 0 && rest > 0)) return -INFINITY;
        return a * log1pmx(d / mean) + b * log1pmx(-d / complement) - std::log(t * rest);
    }

    // dℓ/dd = −d·(a/(μt) + b/((1 − μ)(1 − t))).
    double slope(double d) const {
        return -d * (a / (mean * (mean + d)) + b / (complement * (complement - d)));
    }
};

}  // namespace

BetaTails beta_tails_large(double a, double b, double x, double y) {
    if (x <= 0) return {0.0, 1.0};
    if (y <= 0) return {1.0, 0.0};
    // a + b = r + r_error exactly (Knuth's two-sum).
    const double r = a + b;
    const double b_part = r - a;
    const double r_error = (a - (r - b_part)) + (b - b_part);
    const Law law{a, b, a / r, b / r};
    // d·r = x·(a + b) − a = b − y·(a + b).
    const double d = x <= y ? (product_minus(x, r, a) + x * r_error) / r
                            : -(product_minus(y, r, b) + y * r_error) / r;
    const double sd = std::sqrt(law.mean * law.complement / r);

    // The tail away from the mean, over the part of the axis beyond x where
    // ℓ stays within 45 of its value at x (ℓ is concave, so the slope at x
    // bounds the fall), and never further than 19 standard deviations.
    const bool lower = d <= 0;
    const double fall = std::fabs(law.slope(d));
    const double reach = std::min(19 * sd, fall > 0 ? 45 / fall : INFINITY);
    const double from = lower ? std::max(d - reach, -law.mean) : d;
    const double to = lower ? d : std::min(d + reach, law.complement);

    // C = √(ab/(2πr))·e^(ε(r) − ε(a) − ε(b)), as a product so that its
    // logarithm's rounding (about 1e-16·ln C) does not enter every node.
    const double c = std::sqrt(a / (2 * std::numbers::pi)) * std::sqrt(b / r) *
                     std::exp(stirling_correction(r) - stirling_correction(a) - stirling_correction(b));
    const auto rule = gauss_legendre_rule(32);
    constexpr int panels = 4;
    const double width = (to - from) / panels;
    double tail = 0.0;
    for (int panel = 0; panel < panels; ++panel) {
        const double start = from + panel * width;
        const double half = width / 2;
        const double mid = start + half;
        for (const auto& point : rule) {
            tail += half * point.weight * std::exp(law.log_density(mid + half * point.node));
        }
    }
    tail = std::clamp(c * tail, 0.0, 1.0);
    return lower ? BetaTails{tail, 1 - tail} : BetaTails{1 - tail, tail};
}

}  // namespace sorvelt::dist::detail
