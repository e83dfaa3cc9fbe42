#include "methods/shared/binomial_bound.hpp"

#include <algorithm>
#include <cmath>

#include "core/numeric/dist/binomial.hpp"
#include "methods/shared/binomial_region.hpp"

namespace sorvelt::binomial {

double most_powerful(std::uint64_t n, double p0, double p1, double level) {
    if (p1 == p0) return std::min(level, 1.0);
    // Toward a lower p₁, the test counts the other outcome.
    if (p1 < p0) return most_powerful(n, 1 - p0, 1 - p1, level);
    // The critical count as the exact test finds it: the smallest whose
    // null upper tail is within the level.
    const std::uint64_t c = Region::upper_only(n, p0, level).upper;
    if (c == 0) return 1.0;
    const double null_tail = c <= n ? dist::binom_upper_tail(c, n, p0) : 0.0;
    const double power_tail = c <= n ? dist::binom_upper_tail(c, n, p1) : 0.0;
    // The count just below, rejected with the chance the level has left.
    const double null_mass = dist::BinomMass(n, p0).pmf(c - 1);
    const double share = null_mass > 0 ? std::clamp((level - null_tail) / null_mass, 0.0, 1.0) : 1.0;
    return std::min(power_tail + share * dist::BinomMass(n, p1).pmf(c - 1), 1.0);
}

double far_tail_bound(std::uint64_t n, double p0, double p1, double level) {
    // KL(p₀‖p₁); infinite when p₁ is 0 or 1 (p₀ lies strictly between).
    const double divergence =
        p0 * std::log(p0 / p1) + (1 - p0) * std::log((1 - p0) / (1 - p1));
    return level * std::exp(-static_cast<double>(n) * std::max(divergence, 0.0));
}

double region_power_bound(Tails tails, std::uint64_t a, std::uint64_t s, double p0, double p1,
                          double alpha) {
    switch (tails) {
        case Tails::upper:
            return p1 >= p0 ? most_powerful(s, p0, p1, alpha) : far_tail_bound(a, p0, p1, alpha);
        case Tails::lower:
            return p1 <= p0 ? most_powerful(s, p0, p1, alpha) : far_tail_bound(a, p0, p1, alpha);
        case Tails::both:
            break;
    }
    return std::min(most_powerful(s, p0, p1, alpha / 2) + far_tail_bound(a, p0, p1, alpha / 2),
                    1.0);
}

}  // namespace sorvelt::binomial
