// Binomial law: masses in log space from the ln-factorial table, sums over a ±16 standard deviation window.
#include "core/numeric/dist/binomial.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numeric/tables/ln_factorial.hpp"

namespace sorvelt::dist {

BinomMass::BinomMass(std::uint64_t n_, double p_) : n(n_), p(p_), ln_p(std::log(p_)), ln_q(std::log(1 - p_)) {}

double BinomMass::pmf(std::uint64_t k) const {
    if (k > n) return 0.0;
    if (p == 0) return k == 0 ? 1.0 : 0.0;
    if (p == 1) return k == n ? 1.0 : 0.0;
    const double kd = static_cast<double>(k);
    const double rest = static_cast<double>(n - k);
    return std::exp(ln_factorial(n) - ln_factorial(k) - ln_factorial(n - k) + kd * ln_p + rest * ln_q);
}

double ln_binom_coeff(std::uint64_t n, std::uint64_t k) {
    if (k > n) return -std::numeric_limits<double>::infinity();
    return ln_factorial(n) - ln_factorial(k) - ln_factorial(n - k);
}

double binom_pmf(std::uint64_t k, std::uint64_t n, double p) {
    return BinomMass(n, p).pmf(k);
}

double binom_cdf(std::uint64_t k, std::uint64_t n, double p) {
    if (k >= n) return 1.0;
    const BinomMass mass(n, p);
    const double np = static_cast<double>(n) * p;
    const double start = std::floor(std::min(np, static_cast<double>(k)) - 16 * std::sqrt(np * (1 - p)) - 1);
    const std::uint64_t first = start > 0 ? static_cast<std::uint64_t>(start) : 0;
    double sum = 0.0;
    for (std::uint64_t j = first; j <= k; ++j) sum += mass.pmf(j);
    return std::min(sum, 1.0);
}

double binom_upper_tail(std::uint64_t k, std::uint64_t n, double p) {
    if (k == 0) return 1.0;
    if (k > n) return 0.0;
    const BinomMass mass(n, p);
    const double np = static_cast<double>(n) * p;
    const double end = std::ceil(std::max(np, static_cast<double>(k)) + 16 * std::sqrt(np * (1 - p)) + 1);
    const std::uint64_t last = end < static_cast<double>(n) ? static_cast<std::uint64_t>(end) : n;
    double sum = 0.0;
    for (std::uint64_t j = last;; --j) {
        sum += mass.pmf(j);
        if (j == k) break;
    }
    return std::min(sum, 1.0);
}

}  // namespace sorvelt::dist
