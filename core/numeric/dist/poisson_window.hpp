#pragma once
// The Poisson mixing weights of the noncentral chi-square and F laws.

#include <cmath>
#include <cstdint>

#include "core/numeric/dist/iteration_cap.hpp"
#include "core/numeric/tables/ln_factorial.hpp"

namespace sorvelt::dist {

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

// As for_poisson_window, for a sum of terms each between 0 and its weight (a
// weight times a probability) accumulated in the order visited, whose value
// so far sum() answers: stops past the mode at the first index whose weight
// is below sum()·2⁻⁵⁶. Past the mode the weights fall (their ratio λ/(j + 1)
// is below 1), so every later term would lie under a quarter of half the
// last place of the sum and leave it unchanged: the result is the same
// double as over the whole window, the factor 4 covering the rounding of the
// weights. Not used for λ ≥ 1e12, where an index and its successor may round
// to one double.
template <class Visit, class Sum>
void for_poisson_window_to_final(double lambda, Visit&& visit, Sum&& sum) {
    const std::uint64_t k = saturating_count(std::floor(lambda));
    const std::uint64_t first = k > 300 ? k - 300 : 0;
    const std::uint64_t last = saturating_add(k, 300);
    const double ln_lambda = std::log(lambda);
    const bool may_end_early = lambda < 1e12;
    for (std::uint64_t j = first;; ++j) {
        const double weight = std::exp(static_cast<double>(j) * ln_lambda - lambda - ln_factorial(j));
        if (may_end_early && j > k && weight < sum() * 0x1p-56) break;
        if (weight != 0) visit(j, weight);
        if (j == last) break;
    }
}

}  // namespace sorvelt::dist
