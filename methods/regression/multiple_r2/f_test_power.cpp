#include "methods/regression/multiple_r2/f_test_power.hpp"

#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/dist/noncentral_f.hpp"

namespace sorvelt::regression::multiple_r2 {

double critical_f(double alpha, double tested, double total, double n) {
    return dist::f_quantile(1 - alpha, tested, n - total - 1);
}

double f_test_power(double alpha, double f_squared, double tested, double total, double n) {
    const double critical = critical_f(alpha, tested, total, n);
    return 1 - dist::ncf_cdf(critical, tested, n - total - 1, f_squared * n);
}

}  // namespace sorvelt::regression::multiple_r2
