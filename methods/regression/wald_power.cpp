#include "methods/regression/wald_power.hpp"

#include "core/numeric/dist/normal.hpp"

namespace sorvelt::regression {

double wald_power(bool one_sided, double shift, double spread, double alpha) {
    using dist::norm_cdf;
    if (one_sided) {
        const double z = dist::norm_quantile(1 - alpha);
        if (shift >= 0) return 1 - norm_cdf((z - shift) / spread);
        return norm_cdf((-z - shift) / spread);
    }
    const double z = dist::norm_quantile(1 + (-0.5 * alpha));
    return norm_cdf((-z - shift) / spread) + (1 - norm_cdf((z - shift) / spread));
}

}  // namespace sorvelt::regression
