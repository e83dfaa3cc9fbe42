#include "methods/categorical/chi_square_power.hpp"

#include <limits>

#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/noncentral_chi_squared.hpp"

namespace sorvelt::categorical {

double chi_square_power(double noncentrality, double df, double alpha) {
    // N·w² overflows for an absurd effect at a large size; the statistic is
    // then beyond every critical value.
    if (noncentrality == std::numeric_limits<double>::infinity()) return 1.0;
    const double critical = dist::chi2_upper_quantile(alpha, df);
    return 1 - dist::ncchi2_cdf(critical, df, noncentrality);
}

}  // namespace sorvelt::categorical
