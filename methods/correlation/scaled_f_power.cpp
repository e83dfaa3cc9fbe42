/*
 * Gets the power of a scaled F-test by moving each critical value by the factor r and reading the
 * tail beyond it.
 */
#include "methods/correlation/scaled_f_power.hpp"

#include "core/numeric/dist/fisher_f.hpp"

namespace sorvelt::correlation::scaled_f {

double power(double r, double df1, double df2, double alpha, bool one_sided, bool upward) {
    if (one_sided) {
        // At r = 1 this is alpha itself; r below 1 lowers the critical value and raises the power.
        if (upward) return 1 - dist::f_cdf(dist::f_upper_quantile(alpha, df1, df2) * r, df1, df2);
        return dist::f_cdf(dist::f_quantile(alpha, df1, df2) * r, df1, df2);
    }
    const double upper = 1 - dist::f_cdf(dist::f_upper_quantile(alpha / 2, df1, df2) * r, df1, df2);
    return upper + dist::f_cdf(dist::f_quantile(alpha / 2, df1, df2) * r, df1, df2);
}

}  // namespace sorvelt::correlation::scaled_f
