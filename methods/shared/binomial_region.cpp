#include "methods/shared/binomial_region.hpp"

#include <algorithm>
#include <cmath>

#include "core/base/saturate.hpp"
#include "core/numeric/dist/binomial.hpp"

namespace sorvelt::binomial {
namespace {

// Below this level a tail's search starts at the extreme count itself.
constexpr double tiny_level = 1e-20;

// The reach of the window on either side of the mean, in standard
// deviations, and its extra count.
constexpr double window_sd = 16;

double window_reach(std::uint64_t n, double p0) {
    return window_sd * std::sqrt(static_cast<double>(n) * p0 * (1 - p0)) + 1;
}

// The largest count whose lower tail from the window's start stays within
// the level.
std::optional<std::uint64_t> lower_tail(const dist::BinomMass& mass, double level) {
    const std::uint64_t n = mass.n;
    std::uint64_t k = 0;
    if (level >= tiny_level) {
        const double start = static_cast<double>(n) * mass.p - window_reach(n, mass.p);
        k = start > 0 ? saturate_cast<std::uint64_t>(std::floor(start)) : 0;
    }
    if (k > n) return std::nullopt;
    double sum = mass.pmf(k);
    if (sum > level) return std::nullopt;
    while (k < n) {
        const double next = mass.pmf(k + 1);
        if (sum + next > level) break;
        sum += next;
        ++k;
    }
    return k;
}

// The smallest count whose upper tail up to the window's start stays within
// the level; n + 1 when the start's own mass exceeds it.
std::uint64_t upper_tail(const dist::BinomMass& mass, double level) {
    const std::uint64_t n = mass.n;
    std::uint64_t k = n;
    if (level >= tiny_level) {
        const double start = std::ceil(static_cast<double>(n) * mass.p + window_reach(n, mass.p));
        if (start < static_cast<double>(n)) k = saturate_cast<std::uint64_t>(start);
    }
    double sum = mass.pmf(k);
    if (sum > level) return n + 1;
    std::uint64_t upper = k;
    while (k > 0) {
        sum += mass.pmf(k - 1);
        --k;
        if (sum > level) break;
        upper = k;
    }
    return upper;
}

}  // namespace

Region Region::lower_only(std::uint64_t n, double p0, double alpha) {
    return Region{lower_tail(dist::BinomMass(n, p0), alpha), n + 1};
}

Region Region::upper_only(std::uint64_t n, double p0, double alpha) {
    return Region{std::nullopt, upper_tail(dist::BinomMass(n, p0), alpha)};
}

Region Region::two_sided(std::uint64_t n, double p0, double alpha) {
    const dist::BinomMass mass(n, p0);
    return Region{lower_tail(mass, alpha / 2), upper_tail(mass, alpha / 2)};
}

double Region::probability(std::uint64_t n, double p) const {
    double sum = 0.0;
    if (upper <= n) sum += dist::binom_upper_tail(upper, n, p);
    if (lower) sum += dist::binom_cdf(*lower, n, p);
    return std::min(sum, 1.0);
}

}  // namespace sorvelt::binomial
