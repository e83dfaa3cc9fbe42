// The expected events of one control subject under a Weibull rate, uniform
// accrual and exponential loss to follow-up (andersen_gill::expected_events).
//
// Every term is an integral I(a, t) = ∫₀ᵗ s^(a−1) e^(−δs) ds, which is
// Γ(a)·P(a, δt)/δᵃ. Written that way a loss rate below about 1e-103 (at a
// shape of 1), or a large shape, makes it 0/0; here it is tᵃ·g(a, δt) with
// g(a, x) = γ(a, x)/xᵃ = ∫₀¹ u^(a−1) e^(−xu) du, which tends to 1/a as x → 0,
// so that the same expression holds for every δ ≥ 0 (δ = 0 included).

#include <cmath>

#include "core/numeric/dist/incomplete_gamma.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "methods/rates/andersen_gill/andersen_gill.hpp"

namespace sorvelt::rates::andersen_gill {
namespace {

// g(a, x) = γ(a, x)/xᵃ for x ≥ 0. Below a + 1 by the series
// e^(−x) Σₙ xⁿ/(a(a + 1)…(a + n)), whose terms fall from the first (at most
// about 9√a of them below a shape of 1e4, a few dozen below a/2); elsewhere
// from the regularised incomplete gamma, which is there at least about ½.
double scaled_lower_gamma(double a, double x) {
    if (!(x > 0)) return 1 / a;
    if (x < a + 1 && (a < 1e4 || x < a / 2)) {
        double term = 1 / a;
        double sum = term;
        for (int n = 1; n < 4000; ++n) {
            term *= x / (a + n);
            sum += term;
            if (term <= sum * 1e-17) break;
        }
        return std::exp(-x) * sum;
    }
    return std::exp(dist::ln_gamma(a) - a * std::log(x)) * dist::gamma_inc_reg(a, x);
}

// I(a, t) = ∫₀ᵗ s^(a−1) e^(−δs) ds.
double integral(double a, double t, double loss_rate) {
    return std::pow(t, a) * scaled_lower_gamma(a, loss_rate * t);
}

// ∫₀ᵀ s^(a−1) w(s) e^(−δs) ds, with w = 1 up to τf and (T − s)/τa after it.
double weighted_integral(double a, double loss_rate, double accrual, double follow_up) {
    const double within = integral(a, follow_up, loss_rate);
    if (!(accrual > 0)) return within;
    const double end = accrual + follow_up;
    const double tail = end * (integral(a, end, loss_rate) - within) -
                        (integral(a + 1, end, loss_rate) - integral(a + 1, follow_up, loss_rate));
    return within + tail / accrual;
}

}  // namespace

ExpectedEvents expected_events(double scale, double shape, double loss_rate, double accrual,
                               double follow_up) {
    // λ(t) = ψk tᵏ⁻¹ and Λ(t)λ(t) = ψ²k t²ᵏ⁻¹.
    return {scale * shape * weighted_integral(shape, loss_rate, accrual, follow_up),
            scale * scale * shape * weighted_integral(2 * shape, loss_rate, accrual, follow_up)};
}

}  // namespace sorvelt::rates::andersen_gill
