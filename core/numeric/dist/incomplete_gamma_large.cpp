// Incomplete gamma at large shapes by Temme's uniform asymptotic expansion (six terms, degree 23 in η); about 2e-16.
#include "core/numeric/dist/incomplete_gamma_large.hpp"

#include <cmath>
#include <numbers>

#include "core/numeric/dist/log1pmx.hpp"

namespace sorvelt::dist::detail {

namespace {

constexpr int terms = 6;
constexpr int degree = 24;

constexpr double coefficients[terms][degree] = {
#include "core/numeric/tables/temme_gamma.inc"
};

// Σ_k c_k(η)·a^(−k), each c_k and the sum by Horner's rule.
double correction_sum(double eta, double inverse_a) {
    double sum = 0.0;
    for (int k = terms - 1; k >= 0; --k) {
        double c = coefficients[k][degree - 1];
        for (int n = degree - 2; n >= 0; --n) c = c * eta + coefficients[k][n];
        sum = sum * inverse_a + c;
    }
    return sum;
}

}  // namespace

double gamma_inc_large_shape(double a, double x, bool upper) {
    if (!(x < INFINITY)) return upper ? 0.0 : 1.0;
    if (!(a < INFINITY)) return upper ? 1.0 : 0.0;
    const double mu = (x - a) / a;
    // −log1pmx(μ) = λ − 1 − ln λ ≥ 0; rounding can leave a tiny negative.
    const double half_eta_squared = mu == 0 ? 0.0 : std::fmax(-log1pmx(mu), 0.0);
    const double eta = std::copysign(std::sqrt(2 * half_eta_squared), mu);
    const double scaled = eta * std::sqrt(a / 2);
    // The tail asked for, on the scale of erfc: above 27 it is below the
    // smallest double, below −6.5 its complement is below 2⁻⁵⁴.
    const double tail_side = upper ? scaled : -scaled;
    if (tail_side > 27) return 0.0;
    if (tail_side < -6.5) return 1.0;
    const double r = std::exp(-a * half_eta_squared) / std::sqrt(2 * std::numbers::pi * a) *
                     correction_sum(eta, 1 / a);
    return upper ? 0.5 * std::erfc(scaled) + r : 0.5 * std::erfc(-scaled) - r;
}

}  // namespace sorvelt::dist::detail
