// Poisson law through the regularised incomplete gamma function.
#include "core/numeric/dist/poisson.hpp"

#include <algorithm>

#include "core/numeric/dist/incomplete_gamma.hpp"

namespace sorvelt::dist {

double poisson_cdf(std::uint64_t k, double mean) {
    if (mean <= 0) return 1.0;
    // k becomes a double before 1 is added, so the largest k cannot wrap to 0; k = 0 gives 1 −
    // P(1, mean) = e^(−mean).
    return std::clamp(1 - gamma_inc_reg(static_cast<double>(k) + 1, mean), 0.0, 1.0);
}

double poisson_sf(std::uint64_t k, double mean) {
    if (mean <= 0) return 0.0;
    return std::clamp(gamma_inc_reg(static_cast<double>(k) + 1, mean), 0.0, 1.0);
}

}  // namespace sorvelt::dist
