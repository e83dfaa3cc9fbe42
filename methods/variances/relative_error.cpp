/*
 * Gives relative_error_by_halving the chance that one sample's variance or standard deviation
 * misses the truth by more than r.
 */
#include "methods/variances/relative_error.hpp"

#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/incomplete_gamma.hpp"

namespace sorvelt::variances {

double relative_error_at(bool sd_scale, double n, double alpha) {
    const double k = n - 1;
    const auto miss = [&](double r) {
        const double up = sd_scale ? (1 + r) * (1 + r) : 1 + r;
        const double down = sd_scale ? (1 - r) * (1 - r) : 1 - r;
        // χ²_k is a gamma law of shape k/2 and scale 2, hence the halved arguments.
        return dist::gamma_inc_upper_reg(k / 2, up * k / 2) + dist::chi2_cdf(down * k, k);
    };
    return relative_error_by_halving(miss, alpha);
}

}  // namespace sorvelt::variances
