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

}  // namespace sorvelt::dist
