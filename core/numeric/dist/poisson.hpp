#pragma once
// The Poisson law.

#include <cstdint>

namespace sorvelt::dist {

// P(Y ≤ k) = 1 − P(k + 1, mean), clamped to [0, 1]; 1 when mean ≤ 0. A
// small lower tail (mean well above k) is known only to about 1e-16
// absolute, since it is the complement of a value near 1.
double poisson_cdf(std::uint64_t k, double mean);

// P(Y > k) = P(k + 1, mean), clamped to [0, 1]; 0 when mean ≤ 0. Accuracy of
// gamma_inc_reg.
double poisson_sf(std::uint64_t k, double mean);

}  // namespace sorvelt::dist
