#pragma once
// The Poisson mixing weights of the noncentral chi-square and F laws: a fixed
// window of indices, or from a large mean an integral over the index.

#include <cmath>
#include <cstdint>

#include "core/numeric/dist/iteration_cap.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/log1pmx.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"
#include "core/numeric/tables/ln_factorial.hpp"

namespace sorvelt::dist {

// The Poisson weight e^(−λ)·λ^k/k! at the mode k = ⌊λ⌋ to a few units in
// its last place: below k = 10 directly, from there in the centred form
// k·log1pmx((λ − k)/k) − ½·ln(2πk) − ε(k), whose terms stay small where
// k·ln λ, λ and ln k! would each carry errors of their size (about
// 1e-14 relative at λ = 50).
inline double poisson_weight_at_mode(std::uint64_t k, double lambda) {
    const double kd = static_cast<double>(k);
    if (k < 10) return std::exp(kd * std::log(lambda) - lambda - ln_factorial(k));
    return std::exp(kd * log1pmx((lambda - kd) / kd) - 0.5 * std::log(2 * 3.141592653589793 * kd) -
                    stirling_correction(kd));
}

// Calls visit(j, w_j) for j over the fixed window max(0, k − 300) … k + 300
// around the mode k = ⌊λ⌋, w_j = exp(j ln λ − λ − ln j!), skipping weights
// that underflow to exactly 0.
template <class Visit>
void for_poisson_window(double lambda, Visit&& visit) {
    const std::uint64_t k = saturating_count(std::floor(lambda));
    const std::uint64_t first = k > 300 ? k - 300 : 0;
    const std::uint64_t last = saturating_add(k, 300);
    const double ln_lambda = std::log(lambda);
    for (std::uint64_t j = first;; ++j) {
        const double weight = std::exp(static_cast<double>(j) * ln_lambda - lambda - ln_factorial(j));
        if (weight != 0) visit(j, weight);
        if (j == last) break;
    }
}

// As for_poisson_window, for a sum of terms accumulated in the order visited,
// each a weight times a probability that does not rise with the index, whose
// value so far sum() answers; visit answers the term it added. Stops past the
// mode at the first index whose weight is below sum()·2⁻⁵⁶, or once a term
// past the mode is below it. Past the mode the weights fall (their ratio
// λ/(j + 1) is below 1) and the probabilities do not rise, so every later
// term lies under that weight, or that term, and so under a quarter of half
// the last place of the sum, which it leaves unchanged: the result is the
// same double as over the whole window, the factor 4 covering the rounding
// of the weights and probabilities. Not used for λ ≥ 1e12, where an index
// and its successor may round to one double.
template <class Visit, class Sum>
void for_poisson_window_to_final(double lambda, Visit&& visit, Sum&& sum) {
    const std::uint64_t k = saturating_count(std::floor(lambda));
    const std::uint64_t first = k > 300 ? k - 300 : 0;
    const std::uint64_t last = saturating_add(k, 300);
    const double ln_lambda = std::log(lambda);
    const bool may_end_early = lambda < 1e12;
    for (std::uint64_t j = first;; ++j) {
        const double weight = std::exp(static_cast<double>(j) * ln_lambda - lambda - ln_factorial(j));
        const bool past_mode = may_end_early && j > k;
        if (past_mode && weight < sum() * 0x1p-56) break;
        if (weight != 0) {
            const double term = visit(j, weight);
            if (past_mode && term < sum() * 0x1p-56) break;
        }
        if (j == last) break;
    }
}

// From this mean on the mixtures are integrals over the index: the fixed
// window of ±300 would hold only ±9.5 standard deviations of the weights
// (less beyond), and its 601 terms each cost an incomplete gamma or beta.
inline constexpr double poisson_integral_mean = 1000;

// Σ_j w_j·g(j) for λ ≥ poisson_integral_mean as ∫ w(j)·g(j) dj over
// j ∈ λ ± 12√λ, w continued to real j in the centred form
// ln w = −λ·(log1pmx(v) + v·log1p(v)) − ½·ln(2πj) − ε(j), v = (j − λ)/λ,
// by 6 × 16 Gauss–Legendre points and normalised by the integral of w. For g
// smooth on the scale of √λ (as the mixtures' incomplete gammas and betas
// are wherever they are not 0 or 1) the sum and the integral differ by about
// e^(−2π²λ), Poisson's summation formula; the window leaves out e^(−72).
template <class G>
double poisson_mixture_integral(double lambda, G&& g) {
    const auto rule = gauss_legendre_rule(16);
    constexpr int panels = 6;
    const double reach = 12 * std::sqrt(lambda);
    const double width = 2 * reach / panels;
    double sum = 0.0;
    double mass = 0.0;
    // Beyond λ = 2⁵³ neighbouring nodes round to one index: g is asked once
    // for each distinct one.
    double last_j = NAN;
    double last_g = 0.0;
    for (int panel = 0; panel < panels; ++panel) {
        const double mid = -reach + (panel + 0.5) * width;
        for (const auto& point : rule) {
            const double u = mid + width / 2 * point.node;
            const double v = u / lambda;
            const double j = lambda + u;
            const double ln_w = -lambda * (log1pmx(v) + v * std::log1p(v)) -
                                0.5 * std::log(2 * 3.141592653589793 * j) - stirling_correction(j);
            const double w = width / 2 * point.weight * std::exp(ln_w);
            if (!(j == last_j)) {
                last_g = g(j);
                last_j = j;
            }
            sum += w * last_g;
            mass += w;
        }
    }
    return sum / mass;
}

}  // namespace sorvelt::dist
