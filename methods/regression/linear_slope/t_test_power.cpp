#include "methods/regression/linear_slope/t_test_power.hpp"

#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/students_t.hpp"

namespace sorvelt::regression::linear_slope {

double t_test_power(bool one_sided, double ncp, double df, double alpha) {
    if (one_sided) {
        const double t = dist::t_upper_quantile(alpha, df);
        if (ncp >= 0) return 1 - dist::nct_cdf(t, df, ncp);
        return dist::nct_cdf(-t, df, ncp);
    }
    // Both tails, (1 − F(t)) + F(−t), digit for digit as nct_outside sums them.
    return dist::nct_outside(dist::t_upper_quantile(alpha / 2, df), df, ncp);
}

}  // namespace sorvelt::regression::linear_slope
