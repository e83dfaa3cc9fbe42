// The two one-sided exact Poisson tests of "rates-one-poisson": their
// critical counts, found by a bounded search rather than a walk from the
// mean one count at a time (which costs thousands of tail evaluations at a
// reference count of 10⁶ and repeats at every size of the exhaustive
// search), and their power and attained level.

#include <cmath>

#include "core/base/saturate.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/poisson.hpp"
#include "methods/rates/one_poisson/one_poisson.hpp"

namespace sorvelt::rates::one_poisson {
namespace {

// The smallest k ≥ 0 at which a predicate that is false and then true for
// good holds: steps of 1, 2, 4, … from the guess until the predicate
// changes, then bisection between the last two counts.
template <class Holds>
std::uint64_t first_holding(Holds&& holds, std::uint64_t guess) {
    std::uint64_t lo = 0;  // the predicate fails here (once found)
    std::uint64_t hi = 0;  // and holds here
    std::uint64_t step = 1;
    if (holds(guess)) {
        hi = guess;
        while (true) {
            if (hi == 0) return 0;
            lo = hi > step ? hi - step : 0;
            if (!holds(lo)) break;
            hi = lo;
            step *= 2;
        }
    } else {
        lo = guess;
        while (true) {
            hi = lo + step < lo ? UINT64_MAX : lo + step;
            if (holds(hi)) break;
            lo = hi;
            step *= 2;
        }
    }
    while (hi - lo > 1) {
        const std::uint64_t mid = lo + (hi - lo) / 2;
        (holds(mid) ? hi : lo) = mid;
    }
    return hi;
}

// The Cornish–Fisher approximation of the quantile of a Poisson law of mean
// mu at the normal quantile z, floored at 0: within a count or two of the
// exact one.
std::uint64_t quantile_guess(double mu, double z) {
    return saturate_cast<std::uint64_t>(std::floor(mu + z * std::sqrt(mu) + (z * z - 1) / 6));
}

}  // namespace

std::uint64_t upper_critical_count(double mu0, double a) {
    return first_holding([&](std::uint64_t k) { return dist::poisson_sf(k, mu0) <= a; },
                         quantile_guess(mu0, dist::norm_upper_quantile(a)));
}

std::optional<std::uint64_t> lower_critical_count(double mu0, double a) {
    if (dist::poisson_cdf(0, mu0) > a) return std::nullopt;
    // The first count whose lower tail is above a is at least 1.
    return first_holding([&](std::uint64_t k) { return dist::poisson_cdf(k, mu0) > a; },
                         quantile_guess(mu0, dist::norm_quantile(a))) -
           1;
}

TailTest Design::upper(double a) const {
    const double mu0 = reference_count();
    const std::uint64_t k = upper_critical_count(mu0, a);
    return {dist::poisson_sf(k, anticipated_count()), dist::poisson_sf(k, mu0)};
}

TailTest Design::lower(double a) const {
    const double mu0 = reference_count();
    const std::optional<std::uint64_t> c = lower_critical_count(mu0, a);
    if (!c) return {0.0, 0.0};
    return {dist::poisson_cdf(*c, anticipated_count()), dist::poisson_cdf(*c, mu0)};
}

}  // namespace sorvelt::rates::one_poisson
