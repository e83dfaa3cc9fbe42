// The expected events of one control subject under a Weibull rate, uniform
// accrual and exponential loss to follow-up (andersen_gill::expected_events).
//
// Every term is an integral I(a, t) = ∫₀ᵗ s^(a−1) e^(−δs) ds, which is
// Γ(a)·P(a, δt)/δᵃ. Written that way a loss rate below about 1e-103 (at a
// shape of 1), or a large shape, makes it 0/0; here it is tᵃ·g(a, δt) with
// g(a, x) = γ(a, x)/xᵃ = ∫₀¹ u^(a−1) e^(−xu) du, which tends to 1/a as x → 0,
// so that the same expression holds for every δ ≥ 0 (δ = 0 included).
// Where tᵏ or g still leaves the range of a double (a shape in the
// thousands with δT of half the shape or more), every term is formed from
// its logarithm instead, so that the events are 0 only when they are, and
// their logarithms are kept where the events pass the largest double.

#include <cmath>
#include <limits>

#include "core/numeric/dist/incomplete_gamma.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"
#include "methods/rates/andersen_gill/andersen_gill.hpp"

namespace sorvelt::rates::andersen_gill {
namespace {

// g(a, x) = γ(a, x)/xᵃ for x ≥ 0. Below a + 1 by the series
// e^(−x) Σₙ xⁿ/(a(a + 1)…(a + n)), whose terms fall from the first (at most
// about 9√a of them below a shape of 1e4, a few dozen below a/2); elsewhere
// from the regularised incomplete gamma, which is there at least about ½.
bool in_series_region(double a, double x) {
    return x < a + 1 && (a < 1e4 || x < a / 2);
}

// Σₙ xⁿ/(a(a + 1)…(a + n)), the series without its factor e^(−x).
double series_sum(double a, double x) {
    double term = 1 / a;
    double sum = term;
    for (int n = 1; n < 4000; ++n) {
        term *= x / (a + n);
        sum += term;
        if (term <= sum * 1e-17) break;
    }
    return sum;
}

double scaled_lower_gamma(double a, double x) {
    if (!(x > 0)) return 1 / a;
    if (in_series_region(a, x)) return std::exp(-x) * series_sum(a, x);
    return std::exp(dist::ln_gamma(a) - a * std::log(x)) * dist::gamma_inc_reg(a, x);
}

// ln of e^(−x)·∫₀^V v^j·e^((a−1)·ln(1−v) + xv) dv, which is ln ∫₀¹ (1−u)^j·
// u^(a−1)·e^(−xu) du at shapes from 1e4 with x between a/2 and a + 1: the
// exponent falls from its peak at v ≤ 2/a by 50 within the root V of
// (a − 1)V²/2 + (a − 1 − x)V = 50 (the factor v, for j = 1, moves the mass
// by less than that), so 64 Gauss–Legendre points on [0, V] hold it to
// about 1e-15 (the exponent itself to about 1e-16·√(100a)).
double ln_near_shape(double a, double x, int j) {
    const double b = std::fmax(a - 1 - x, 0.0);
    const double reach = (-b + std::sqrt(b * b + 100 * (a - 1))) / (a - 1);
    const double peak = x > a - 1 ? 1 - (a - 1) / x : 0.0;
    const double end = std::fmin(1.0, peak + reach);
    const auto& rule = dist::gauss_legendre_64();
    const double half = end / 2;
    double sum = 0;
    for (std::size_t i = 0; i < rule.nodes.size(); ++i) {
        const double v = half + half * rule.nodes[i];
        sum += rule.weights[i] * (j == 0 ? 1.0 : v) * std::exp((a - 1) * std::log1p(-v) + x * v);
    }
    return std::log(half * sum) - x;
}

// ln g(a, x) where g or tᵃ leaves the range of a double (a large shape, or
// δt beyond about 745): below a + 1 the series as above, summed without its
// factor e^(−x); from a + 1 up ln Γ(a) − a ln x + ln P(a, x), P there at
// least about ½; between, at shapes from 1e4 (where P underflows), the
// integral itself.
double ln_scaled_lower_gamma(double a, double x) {
    if (!(x > 0)) return -std::log(a);
    if (in_series_region(a, x)) return std::log(series_sum(a, x)) - x;
    if (x >= a + 1) return dist::ln_gamma(a) - a * std::log(x) + std::log(dist::gamma_inc_reg(a, x));
    return ln_near_shape(a, x, 0);
}

// ln h(a, x), h = g(a, x) − g(a + 1, x) = ∫₀¹ (1 − u) u^(a−1) e^(−xu) du, each
// way without the cancellation of the difference (h is about g/a): the
// series' terms differ by (n + 1)/(a + n + 1) times the terms of g; from
// a + 1 up, by P(a + 1, x) = P(a, x) − xᵃe^(−x)/Γ(a + 1),
// h = Γ(a)·P(a, x)·(1 − a/x)/xᵃ + e^(−x)/x, two positive terms.
double ln_scaled_lower_gamma_gap(double a, double x) {
    if (!(x > 0)) return -std::log(a) - std::log(a + 1);
    if (in_series_region(a, x)) {
        double term = 1 / a;
        double sum = term / (a + 1);
        for (int n = 1; n < 4000; ++n) {
            term *= x / (a + n);
            const double gap = term * (n + 1) / (a + n + 1);
            sum += gap;
            if (gap <= sum * 1e-17) break;
        }
        return std::log(sum) - x;
    }
    if (x >= a + 1) {
        const double first = dist::ln_gamma(a) - a * std::log(x) +
                             std::log(dist::gamma_inc_reg(a, x)) + std::log1p(-a / x);
        const double second = -x - std::log(x);
        const double high = std::fmax(first, second);
        return high + std::log(std::exp(first - high) + std::exp(second - high));
    }
    return ln_near_shape(a, x, 1);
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

// ln of c·∫₀ᵀ s^(a−1) w(s) e^(−δs) ds with every term formed from its
// logarithm, ln c + a ln t + ln g(a, δt), so that neither c, tᵃ, g nor the
// integral itself leaves the range of a double on its own.
double ln_weighted_integral(double ln_c, double a, double loss_rate, double accrual,
                            double follow_up) {
    const auto ln_term = [&](double power, double t) {
        return ln_c + power * std::log(t) + ln_scaled_lower_gamma(power, loss_rate * t);
    };
    const double ln_within = ln_term(a, follow_up);
    if (!(accrual > 0)) return ln_within;
    const double end = accrual + follow_up;
    // ln of c·∫₀ᵗ (T − s) s^(a−1) e^(−δs) ds: at t = T it is c·Tᵃ⁺¹·h(a, δT);
    // at τf, T − s stays above τa, so T·g(a) − τf·g(a + 1) loses nothing.
    const double ln_to_end =
        ln_c + (a + 1) * std::log(end) + ln_scaled_lower_gamma_gap(a, loss_rate * end);
    const auto ln_weighted = [&](double t) {
        const double ln_ratio =
            ln_scaled_lower_gamma(a + 1, loss_rate * t) - ln_scaled_lower_gamma(a, loss_rate * t);
        return ln_term(a, t) + std::log(end - t * std::exp(ln_ratio));
    };
    // The stretch after τf, as a difference of logarithms, over τa; then
    // the two positive parts added as logarithms.
    const double ln_tail =
        ln_to_end + std::log(-std::expm1(ln_weighted(follow_up) - ln_to_end)) - std::log(accrual);
    const double high = std::fmax(ln_within, ln_tail);
    return high + std::log(std::exp(ln_within - high) + std::exp(ln_tail - high));
}

bool normal(double x) {
    return std::isfinite(x) && x >= std::numeric_limits<double>::min();
}

}  // namespace

ExpectedEvents expected_events(double scale, double shape, double loss_rate, double accrual,
                               double follow_up) {
    // λ(t) = ψk tᵏ⁻¹ and Λ(t)λ(t) = ψ²k t²ᵏ⁻¹.
    const ExpectedEvents direct{
        scale * shape * weighted_integral(shape, loss_rate, accrual, follow_up),
        scale * scale * shape * weighted_integral(2 * shape, loss_rate, accrual, follow_up)};
    if (normal(direct.m1) && normal(direct.m2))
        return {direct.m1, direct.m2, std::log(direct.m1), std::log(direct.m2)};
    // A large shape or loss: tᵏ, g or their product left the range of a
    // double on the way, so the same integrals from their logarithms; the
    // events themselves may lie beyond it (m₁ then ∞), their logarithms not.
    const double ln_scale = std::log(scale);
    const double ln_m1 =
        ln_weighted_integral(ln_scale + std::log(shape), shape, loss_rate, accrual, follow_up);
    const double ln_m2 = ln_weighted_integral(2 * ln_scale + std::log(shape), 2 * shape, loss_rate,
                                              accrual, follow_up);
    return {std::exp(ln_m1), std::exp(ln_m2), ln_m1, ln_m2};
}

}  // namespace sorvelt::rates::andersen_gill
