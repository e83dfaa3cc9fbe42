#pragma once
// The relative error of an estimated variability: the r at which the
// estimate lies within a fraction r of the true value with probability
// 1 − α, found by halving [0, 1] sixty times on the probability of missing
// by more than r, compared with α itself (a coverage compared with 1 − α
// would have lost the digits of a small α to the rounding of both).

#include <concepts>

namespace sorvelt::variances {

// The midpoint after 60 halvings of [0, 1]: a midpoint whose miss, the
// probability of an estimate farther than that from the true value, exceeds
// alpha becomes the lower end, any other the upper end. When no r below 1
// keeps the miss within alpha the answer is 1 (to the last halving), which
// the methods refuse as a target rather than call met.
template <std::invocable<double> Miss>
double relative_error_by_halving(Miss&& miss, double alpha) {
    double lower = 0.0;
    double upper = 1.0;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lower + upper) / 2;
        if (miss(mid) > alpha)
            lower = mid;
        else
            upper = mid;
    }
    return (lower + upper) / 2;
}

// For one sample of n: the sample variance (sd_scale false) or the sample
// standard deviation (sd_scale true) within r of the true value, with k = n − 1
// and C the χ²_k distribution function: miss 1 − C((1 + r)k) + C((1 − r)k),
// the upper tail taken directly, or with (1 ± r)² on the standard-deviation
// scale.
double relative_error_at(bool sd_scale, double n, double alpha);

}  // namespace sorvelt::variances
