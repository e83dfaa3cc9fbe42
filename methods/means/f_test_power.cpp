/*
 * Takes the rejection threshold from the upper tail of the central F, then the noncentral F's mass
 * beyond it; with ncp 0 the power is alpha again.
 */
#include "methods/means/f_test_power.hpp"

#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/dist/noncentral_f.hpp"

namespace sorvelt::means::f_test {

double critical_value(double alpha, double df1, double df2) {
    return dist::f_upper_quantile(alpha, df1, df2);
}

double power_beyond(double critical, double df1, double df2, double ncp) {
    return 1 - dist::ncf_cdf(critical, df1, df2, ncp);
}

double power(double alpha, double df1, double df2, double ncp) {
    return power_beyond(critical_value(alpha, df1, df2), df1, df2, ncp);
}

}  // namespace sorvelt::means::f_test
