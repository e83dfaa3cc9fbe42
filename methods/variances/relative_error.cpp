#include "methods/variances/relative_error.hpp"

#include "core/numeric/dist/chi_squared.hpp"

namespace sorvelt::variances {

double relative_error_at(bool sd_scale, double n, double alpha) {
    const double k = n - 1;
    const auto coverage = [&](double r) {
        const double up = sd_scale ? (1 + r) * (1 + r) : 1 + r;
        const double down = sd_scale ? (1 - r) * (1 - r) : 1 - r;
        return dist::chi2_cdf(up * k, k) - dist::chi2_cdf(down * k, k);
    };
    return relative_error_by_halving(coverage, alpha);
}

}  // namespace sorvelt::variances
