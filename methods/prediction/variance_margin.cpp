/*
 * Turns two chi-square quantiles into a single factor, taking whichever side of the interval
 * reaches further from the estimate.
 */
#include "methods/prediction/variance_margin.hpp"

#include <cmath>

#include "core/numeric/dist/chi_squared.hpp"

namespace sorvelt::prediction {

double variance_margin(double nu, double alpha) {
    const double above = std::sqrt(dist::chi2_upper_quantile(alpha / 2, nu) / nu);
    // Usually the larger side: with nu 233 and alpha 0.05 it is about 1.0999, against 1.091 above.
    const double below = std::sqrt(nu / dist::chi2_quantile(alpha / 2, nu));
    return std::fmax(above, below);
}

}  // namespace sorvelt::prediction
