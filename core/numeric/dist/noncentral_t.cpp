// Noncentral t: Poisson mixture of incomplete betas summed outward from the mode with recurrences
// (the forward sum ending once no later term can change it), direct upper tail far out; integral forms from |δ| = 40.
#include "core/numeric/dist/noncentral_t.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/numeric/dist/bisection.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/iteration_cap.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/noncentral_t_large_shift.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/precondition.hpp"

namespace sorvelt::dist {

namespace {

constexpr double ln_sqrt2 = 0.34657359027997264;

// The two weight sequences of the mixture, λ = δ²/2:
// p_j = e^(−λ) λ^j / j! and q_j = sign(δ)·(|δ|/√2)·e^(−λ) λ^j / Γ(j + 3/2).
struct Weights {
    double p;
    double q;
};

// Two doubles operated on lane by lane, each lane as IEEE's scalar operations.
using Lanes2 = double __attribute__((vector_size(16)));
using LaneBits2 = std::int64_t __attribute__((vector_size(16)));

Lanes2 magnitude(Lanes2 v) {
    return (Lanes2)((LaneBits2)v & 0x7fffffffffffffff);
}

// The distribution function at t for the shift δ and for −δ.
struct NctPair {
    double at_ncp = 0.0;
    double at_negated_ncp = 0.0;
};

double sign_of(double delta) {
    return delta < 0 ? -1.0 : 1.0;
}

// The weights at index k < 10 by Lanczos log-gammas, from 10 up by Stirling
// forms that avoid the cancellation of k ln λ against ln k!.
Weights weights_at_mode(std::uint64_t k, double lambda, double delta) {
    const double kd = static_cast<double>(k);
    double ln_p;
    double d;  // ln Γ(k + 1) − ln Γ(k + 3/2)
    if (k < 10) {
        const double ln_k_factorial = ln_gamma(kd + 1);
        ln_p = kd * std::log(lambda) - lambda - ln_k_factorial;
        d = ln_k_factorial - ln_gamma(kd + 1.5);
    } else {
        ln_p = kd * std::log1p((lambda - kd) / kd) - (lambda - kd) - 0.5 * std::log(2 * std::numbers::pi * kd) -
               stirling_correction(kd);
        d = (kd + 0.5) * std::log1p(-1.5 / (kd + 1.5)) + 1.5 - 0.5 * std::log(kd + 1.5) + stirling_correction(kd) -
            stirling_correction(kd + 1.5);
    }
    return {std::exp(ln_p), sign_of(delta) * std::exp(std::log(std::fabs(delta)) - ln_sqrt2 + ln_p + d)};
}

// The weights of any index computed afresh in logarithms.
Weights weights_at(std::uint64_t j, double lambda, double delta) {
    const double jd = static_cast<double>(j);
    const double ln_power = jd * std::log(lambda) - lambda;
    return {std::exp(ln_power - ln_gamma(jd + 1)),
            sign_of(delta) * std::exp(ln_power - ln_gamma(jd + 1.5) + std::log(std::fabs(delta)) - ln_sqrt2)};
}

// P(T > t) for t²/df above about a million, where 1 − (the main series)
// would cancel: ½ Σ p_j·I_v(df/2, j + ½) + q_j·I_v(df/2, j + 1), every
// incomplete beta evaluated afresh, over the window k ± W; an index whose
// weights fall below 1e-20 of the mode's ends its direction. Returns the
// distribution function 1 − clamp(½·sum).
double nct_upper_tail_far(double df, double delta, double v) {
    const double lambda = delta * delta / 2;
    if (lambda == 0) return 1 - 0.5 * beta_inc_reg(df / 2, 0.5, v);
    const std::uint64_t k = saturating_count(std::floor(lambda));
    const std::uint64_t window = saturating_add(400, saturating_count(std::floor(12 * std::sqrt(lambda))));
    const Weights mode = weights_at(k, lambda, delta);
    const double threshold = (mode.p + std::fabs(mode.q)) * 1e-20;
    const auto term = [&](std::uint64_t j, const Weights& w) {
        const double jd = static_cast<double>(j);
        return w.p * beta_inc_reg(df / 2, jd + 0.5, v) + w.q * beta_inc_reg(df / 2, jd + 1, v);
    };
    double sum = 0.0;
    const std::uint64_t last = saturating_add(k, window);
    for (std::uint64_t j = k;; ++j) {
        const Weights w = weights_at(j, lambda, delta);
        if (w.p + std::fabs(w.q) < threshold) break;
        sum += term(j, w);
        if (j == last) break;
    }
    const std::uint64_t first = k > window ? k - window : 0;
    for (std::uint64_t j = k; j > first;) {
        --j;
        const Weights w = weights_at(j, lambda, delta);
        if (w.p + std::fabs(w.q) < threshold) break;
        sum += term(j, w);
    }
    return 1 - std::clamp(0.5 * sum, 0.0, 1.0);
}

// Whether no term from index j + 1 on can change a forward sum of magnitude
// at least `sum`, so that stopping there gives the same double as running on
// to the weight threshold. w holds the weights of index j + 1, i the
// incomplete betas there and g their next steps, the odd index's in the
// first lane and the even index's in the second; a = j + 1.5.
//
// Past the mode the weights shrink (their ratios λ/(j + 1) and λ/(j + 1.5)
// are below 1); the computed betas only fall, by steps whose ratio
// x(a + b)/(a + 1) does not grow with a when b ≥ 1 and stays below x when
// b < 1. With that ratio at most ½ the betas fall by at most 2·g in all, so
// every later term is below T = p·(|I_odd| + 2g_odd) + |q|·(|I_even| + 2g_even).
// A term below |sum|·2⁻⁵⁵ leaves the sum unchanged (it is under half the gap
// to either neighbour); T ≤ |sum|·2⁻⁵⁷ leaves a factor 4 for the rounding of
// the recurrences. Not used for λ ≥ 1e12, where a weight ratio can round to 1.
bool sums_are_final(Lanes2 w, Lanes2 i, Lanes2 g, double a, double b, double x, double lambda,
                    double sum) {
    if (!(lambda < 1e12)) return false;
    const bool ratio_at_most_half = b >= 1 ? 2 * x * (a + b) <= a + 1 : 2 * x <= 1;
    if (!ratio_at_most_half) return false;
    const Lanes2 lane_bounds = magnitude(w) * (magnitude(i) + 2 * g);
    return lane_bounds[0] + lane_bounds[1] <= sum * 0x1p-57;
}

// The main series at t > 0 (x = t²/(t² + df) > 0, not in the far tail) for
// the shift δ and, when both is set, for −δ as well. The two share λ, the
// mode, the window, the incomplete betas and the weights p_j; the weights q_j
// only change sign, so each sum of the −δ series takes the same products in
// the same order as a call with −δ would, and gives the same double.
template <bool both, bool stop_early = true>
NctPair main_series(double x, double df, double delta) {
    const double lambda = delta * delta / 2;
    std::uint64_t k = saturating_count(std::floor(lambda));
    const std::uint64_t window = saturating_add(400, saturating_count(std::floor(12 * std::sqrt(lambda))));
    Weights mode{1.0, 0.0};
    if (lambda == 0) {
        k = 0;
    } else {
        mode = weights_at_mode(k, lambda, delta);
    }

    // The incomplete betas of the mode, I_x(k + ½, b) and I_x(k + 1, b), and
    // their steps to the next shape; the rest follow by recurrence.
    const double b = df / 2;
    const double kd = static_cast<double>(k);
    // Their continued fractions run side by side (beta_inc_reg_and_step_at4).
    const double shapes[4] = {kd + 0.5, kd + 1, 0.0, 0.0};
    const double ln_betas[4] = {ln_beta(kd + 0.5, b), ln_beta(kd + 1, b), 0.0, 0.0};
    BetaIncWithStep mode_betas[4];
    beta_inc_reg_and_step_at4(shapes, b, beta_point(x), ln_betas, 2, mode_betas);
    const BetaIncWithStep odd = mode_betas[0];
    const BetaIncWithStep even = mode_betas[1];
    const double threshold = (mode.p + std::fabs(mode.q)) * 1e-20;

    // Each step's odd and even quantities (p_j with I_x(j + ½, b), q_j with
    // I_x(j + 1, b)) sit in the two lanes of a vector, so one division serves
    // both weights and one both beta ratios; lane by lane the operations are
    // the scalar ones in their order, so every double is the scalar double.
    double forward = 0.0;
    double forward_negated = 0.0;
    {
        Lanes2 w{mode.p, mode.q};
        Lanes2 i{odd.value, even.value};
        Lanes2 g{odd.step, even.step};
        const std::uint64_t last = saturating_add(k, window);
        for (std::uint64_t j = k;; ++j) {
            // −q·I is −(q·I) exactly, so the −δ sum adds the same product.
            const Lanes2 products = w * i;
            forward += products[0] + products[1];
            if constexpr (both) forward_negated += products[0] - products[1];
            const double jd = static_cast<double>(j);
            const Lanes2 next = w * lambda / (jd + Lanes2{1, 1.5});
            if (next[0] + std::fabs(next[1]) < threshold || j == last) break;
            i -= g;
            const Lanes2 a = jd + Lanes2{0.5, 1};
            g *= x * (a + b) / (a + 1);
            w = next;
            // The bound is at least the next term, which seldom falls from
            // above 2⁻⁴⁵ of the sum to below 2⁻⁵⁷ in one step, so it is tested
            // only once the latest term is below 2⁻⁴⁵ of the sum. A test
            // skipped never moves a digit: the sum may end at any later step.
            const double latest = std::fabs(products[0]) + std::fabs(products[1]);
            if (stop_early && latest <= std::fabs(forward) * 0x1p-45 &&
                sums_are_final(w, i, g, jd + 1.5, b, x, lambda,
                               both ? std::min(std::fabs(forward), std::fabs(forward_negated))
                                    : std::fabs(forward)))
                break;
        }
    }

    double backward = 0.0;
    double backward_negated = 0.0;
    {
        Lanes2 w{mode.p, mode.q};
        Lanes2 i{odd.value, even.value};
        Lanes2 g{odd.step, even.step};
        const std::uint64_t first = k > window ? k - window : 0;
        for (std::uint64_t index = k; index > first; --index) {
            const double id = static_cast<double>(index);
            const Lanes2 previous = w * (id + Lanes2{0, 0.5}) / lambda;
            if (previous[0] + std::fabs(previous[1]) < threshold) break;
            const Lanes2 a = id + Lanes2{0.5, 1};
            g *= a / ((a + b - 1) * x);
            i += g;
            const Lanes2 products = previous * i;
            backward += products[0] + products[1];
            if constexpr (both) backward_negated += products[0] - products[1];
            w = previous;
        }
    }
    NctPair out;
    out.at_ncp = std::clamp(norm_cdf(-delta) + 0.5 * (forward + backward), 0.0, 1.0);
    if constexpr (both) {
        out.at_negated_ncp =
            std::clamp(norm_cdf(delta) + 0.5 * (forward_negated + backward_negated), 0.0, 1.0);
    }
    return out;
}

// Whether |δ| is so large that the series would need thousands of terms, or
// df so large that its incomplete betas lose digits.
bool uses_large_shift(double df, double delta) {
    return std::fabs(delta) >= detail::large_shift || df >= detail::large_shift_df;
}

}  // namespace

double nct_cdf(double t, double df, double ncp) {
    if (!(df > 0)) fail_precondition("nct_cdf requires df > 0", df);
    if (t < 0) return 1 - nct_cdf(-t, df, -ncp);
    const double delta = ncp;
    const double v = df / (t * t + df);
    if (uses_large_shift(df, delta)) return detail::nct_cdf_large_shift(t, df, delta);
    if (v < 1e-6) return nct_upper_tail_far(df, delta, v);
    const double x = t * t / (t * t + df);
    if (x == 0) return norm_cdf(-delta);
    return main_series<false>(x, df, delta).at_ncp;
}

namespace detail {

double nct_cdf_to_weight_threshold(double t, double df, double ncp) {
    if (t < 0) return 1 - nct_cdf_to_weight_threshold(-t, df, -ncp);
    const double v = df / (t * t + df);
    if (uses_large_shift(df, ncp)) return detail::nct_cdf_large_shift(t, df, ncp);
    if (v < 1e-6) return nct_upper_tail_far(df, ncp, v);
    const double x = t * t / (t * t + df);
    if (x == 0) return norm_cdf(-ncp);
    return main_series<false, false>(x, df, ncp).at_ncp;
}

}  // namespace detail

double nct_outside(double t, double df, double ncp) {
    if (!(df > 0)) fail_precondition("nct_outside requires df > 0", df);
    const double v = df / (t * t + df);
    const double x = t * t / (t * t + df);
    // Where the pair of series does not apply, the two calls themselves.
    if (!(t > 0) || v < 1e-6 || x == 0 || uses_large_shift(df, ncp))
        return (1 - nct_cdf(t, df, ncp)) + nct_cdf(-t, df, ncp);
    // nct_cdf(−t, df, ncp) is 1 − nct_cdf(t, df, −ncp).
    const NctPair pair = main_series<true>(x, df, ncp);
    return (1 - pair.at_ncp) + (1 - pair.at_negated_ncp);
}

namespace {

// The root of a tail's equation: a bracket grown from ncp ± (|ncp| + 1) by
// up to 60 doublings per side, the lower end moved while beyond(lo) says it
// lies above the root, the upper end while below(hi) says it lies below it,
// then 200 halvings on below.
template <class Beyond, class Below>
double halved_root(double ncp, const Beyond& beyond, const Below& below) {
    const double start = std::fabs(ncp) + 1;
    double distance = start;
    double lo = ncp - distance;
    for (int doubling = 0; doubling < 60 && beyond(lo); ++doubling) {
        distance *= 2;
        lo = ncp - distance;
    }
    distance = start;
    double hi = ncp + distance;
    for (int doubling = 0; doubling < 60 && below(hi); ++doubling) {
        distance *= 2;
        hi = ncp + distance;
    }
    return bisect(lo, hi, 200, below);
}

}  // namespace

double nct_quantile(double p, double df, double ncp) {
    if (!(p > 0 && p < 1)) fail_precondition("nct_quantile requires 0 < p < 1", p);
    if (!(df > 0)) fail_precondition("nct_quantile requires df > 0", df);
    return halved_root(ncp, [&](double t) { return nct_cdf(t, df, ncp) > p; },
                       [&](double t) { return nct_cdf(t, df, ncp) < p; });
}

double nct_upper_quantile(double q, double df, double ncp) {
    if (!(q > 0 && q < 1)) fail_precondition("nct_upper_quantile requires 0 < q < 1", q);
    if (!(df > 0)) fail_precondition("nct_upper_quantile requires df > 0", df);
    // The upper tail is compared with q itself, never the distribution
    // function with 1 − q.
    const auto upper = [&](double t) { return 1 - nct_cdf(t, df, ncp); };
    return halved_root(ncp, [&](double t) { return upper(t) < q; },
                       [&](double t) { return upper(t) > q; });
}

}  // namespace sorvelt::dist
