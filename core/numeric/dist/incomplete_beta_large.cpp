// Incomplete beta at large shapes: the tail beyond x integrated in the distance from the mean by 4 × 32 Gauss–Legendre points, the density in centred form; about 1e-15.
#include "core/numeric/dist/incomplete_beta_large.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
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

    // ℓ(d) − ln(t(1 − t)/(μ(1 − μ))): the same up to ln(C/(μ(1 − μ))). A
    // mean or complement of 1e-300 makes ln(t(1 − t)) about −690, whose
    // rounding, 1e-16 of it, would enter every node; the ratio's logarithm is
    // near 0.
    double log_density_centred(double d) const {
        if (!(mean + d > 0 && complement - d > 0)) return -INFINITY;
        return a * log1pmx(d / mean) + b * log1pmx(-d / complement) - std::log1p(d / mean) -
               std::log1p(-d / complement);
    }

    // dℓ/dd = −d·(a/(μt) + b/((1 − μ)(1 − t))).
    double slope(double d) const {
        return -d * (a / (mean * (mean + d)) + b / (complement * (complement - d)));
    }

    // The same |dℓ/dd| as |d|·r/(t(1 − t)), r = sum/scale, divided by the
    // larger of t and 1 − t first and by the smaller next: neither μt nor r/t
    // overflows or underflows, as they do when one shape exceeds the other by
    // more than 1e150 or when r passes the largest double.
    double fall(double d, double sum, double scale) const {
        const double t = mean + d;
        const double rest = complement - d;
        return std::fabs(d) / std::max(t, rest) / std::min(t, rest) * sum / scale;
    }
};

}  // namespace

BetaTails beta_tails_large(double a, double b, double x, double y) {
    if (x <= 0) return {0.0, 1.0};
    if (y <= 0) return {1.0, 0.0};
    // Shapes whose sum passes the largest double are taken a quarter each in
    // the sum r, the mean, its complement and the distance, which an exact
    // power of two leaves as they are.
    const double scale = std::isfinite(a + b) ? 1.0 : 0.25;
    const double a_part = a * scale;
    const double b_part = b * scale;
    // a + b = (r + r_error)/scale exactly (Knuth's two-sum).
    const double r = a_part + b_part;
    const double b_rounded = r - a_part;
    const double r_error = (a_part - (r - b_rounded)) + (b_part - b_rounded);
    const Law law{a, b, a_part / r, b_part / r};
    // d·r = x·(a + b) − a = b − y·(a + b).
    const double d = x <= y ? (product_minus(x, r, a_part) + x * r_error) / r
                            : -(product_minus(y, r, b_part) + y * r_error) / r;
    // The variance μ(1 − μ)/r underflows first, before μt, a/(μt) and the
    // like do (it is about a/r² when the mean is small). While it is a
    // normal double and neither μ nor 1 − μ is below 2⁻¹⁰⁰, the standard
    // deviation, the slope at x and the density are taken in their plain
    // forms, as they always were; beyond, in forms that neither underflow
    // nor overflow, the density centred on the mean.
    const double variance = law.mean * law.complement / r * scale;
    const bool plain = scale == 1 && variance >= std::numeric_limits<double>::min() &&
                       std::min(law.mean, law.complement) >= 0x1p-100;
    const double sd = plain ? std::sqrt(variance)
                            : std::sqrt(law.mean) * std::sqrt(law.complement) / std::sqrt(r) * std::sqrt(scale);

    // The tail away from the mean, over the part of the axis beyond x where
    // ℓ stays within 45 of its value at x (ℓ is concave, so the slope at x
    // bounds the fall), and never further than 19 standard deviations.
    const bool lower = d <= 0;
    const double fall = plain ? std::fabs(law.slope(d)) : law.fall(d, r, scale);
    const double reach = std::min(19 * sd, fall > 0 ? 45 / fall : INFINITY);
    const double from = lower ? std::max(d - reach, -law.mean) : d;
    const double to = lower ? d : std::min(d + reach, law.complement);

    // C = √(ab/(2πr))·e^(ε(r) − ε(a) − ε(b)), as a product so that its
    // logarithm's rounding (about 1e-16·ln C) does not enter every node.
    // (Beyond the largest double ε(r), below 1e-309, is taken as 0.)
    const double c = std::sqrt(a / (2 * std::numbers::pi)) * std::sqrt(law.complement) *
                     std::exp(stirling_correction(r / scale) - stirling_correction(a) - stirling_correction(b));
    const auto rule = gauss_legendre_rule(32);
    constexpr int panels = 4;
    const double width = (to - from) / panels;
    double tail = 0.0;
    for (int panel = 0; panel < panels; ++panel) {
        const double start = from + panel * width;
        const double half = width / 2;
        const double mid = start + half;
        // The centred density's constant is C/(μ(1 − μ)): 1/(μ(1 − μ)) goes
        // with the panel's half-width (a standard deviation is about
        // √(μ(1 − μ)/r)), so that a deep tail's terms do not underflow.
        const double scaled_half = plain ? half : half / (law.mean * law.complement);
        for (const auto& point : rule) {
            const double at = mid + half * point.node;
            tail += scaled_half * point.weight *
                    std::exp(plain ? law.log_density(at) : law.log_density_centred(at));
        }
    }
    tail = std::clamp(c * tail, 0.0, 1.0);
    return lower ? BetaTails{tail, 1 - tail} : BetaTails{1 - tail, tail};
}

}  // namespace sorvelt::dist::detail
