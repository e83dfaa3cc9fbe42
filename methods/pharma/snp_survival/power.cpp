/*
 * Turns the score's per-participant moments into normal power: the critical value is scaled by the
 * null standard deviation, while the resulting distance is divided by the one under the
 * alternative.
 */
#include <cmath>

#include "core/numeric/dist/normal.hpp"
#include "methods/pharma/snp_survival/snp_survival.hpp"

namespace sorvelt::pharma::snp_survival {

double power(const ScoreMoments& m, Variance variance, bool one_sided, double n, double alpha) {
    const double null_sd = std::sqrt(m.null_variance);
    const double sd =
        std::sqrt(variance == Variance::approximate ? m.martingale_variance : m.variance);
    const double shift = std::sqrt(n) * m.mean;
    // 1 − Φ(x) as Φ(−x), which keeps its digits in the upper tail.
    if (one_sided) {
        const double z = dist::norm_upper_quantile(alpha);
        // The mean's sign picks the tail, so a hazard ratio below 1 is tested downwards.
        if (m.mean >= 0) return dist::norm_cdf(-(null_sd * z - shift) / sd);
        return dist::norm_cdf((-null_sd * z - shift) / sd);
    }
    const double z = dist::norm_upper_quantile(alpha / 2);
    return dist::norm_cdf(-(null_sd * z - shift) / sd) +
           dist::norm_cdf((-null_sd * z - shift) / sd);
}

}  // namespace sorvelt::pharma::snp_survival
