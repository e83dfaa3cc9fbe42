#include "methods/regression/wald_power.hpp"

#include "core/numeric/dist/normal.hpp"

namespace sorvelt::regression {

double wald_power(bool one_sided, double shift, double spread, double alpha) {
    using dist::norm_cdf;
    if (one_sided) {
        const double z = dist::norm_upper_quantile(alpha);
        // Φ((shift − z)/spread) rather than 1 − Φ((z − shift)/spread): the
        // mirror image of the other sign, and no digits lost to 1 minus it.
        if (shift >= 0) return norm_cdf((shift - z) / spread);
        return norm_cdf((-z - shift) / spread);
    }
    const double z = dist::norm_upper_quantile(0.5 * alpha);
    return norm_cdf((-z - shift) / spread) + norm_cdf((shift - z) / spread);
}

}  // namespace sorvelt::regression
