/*
 * Sums coefficient times mean and returns exactly zero when the sum is within a rounding
 * allowance.
 */
#include "methods/shared/contrast_value.hpp"

#include <cmath>

namespace sorvelt::contrasts {

double contrast_value(std::span<const double> coefficients, std::span<const double> means) {
    double psi = 0;
    double magnitude = 0;
    // Runs over the means, so coefficients must hold at least as many entries.
    for (std::size_t i = 0; i < means.size(); ++i) {
        const double term = coefficients[i] * means[i];
        psi += term;
        magnitude += std::fabs(term);
    }
    // The terms 0.3, −0.1 and −0.2 sum to about −2.8e-17, within 3·2^-52·0.6 ≈ 4e-16, and so give
    // 0.
    const double rounding = static_cast<double>(means.size()) * 0x1p-52 * magnitude;
    return std::fabs(psi) <= rounding ? 0.0 : psi;
}

}  // namespace sorvelt::contrasts
