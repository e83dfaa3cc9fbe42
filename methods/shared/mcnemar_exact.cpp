#include "methods/shared/mcnemar_exact.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/base/saturate.hpp"
#include "core/numeric/dist/binomial.hpp"

namespace sorvelt::mcnemar_exact {

Key key(std::uint64_t m, double p_cond, double alpha, bool upper, bool two_sided) {
    return {m << 2 | std::uint64_t{upper} << 1 | std::uint64_t{two_sided},
            std::bit_cast<std::uint64_t>(p_cond), std::bit_cast<std::uint64_t>(alpha)};
}

ConditionalMemo& conditional_memo() {
    static ConditionalMemo memo;
    return memo;
}

double conditional_rejection_uncached(std::uint64_t m, double p_cond, double alpha, bool upper,
                                      bool two_sided) {
    if (m == 0) return 0.0;
    const double level = two_sided ? alpha / 2 : alpha;
    const dist::BinomMass null(m, 0.5);
    const dist::BinomMass alternative(m, p_cond);
    // From the extreme count inward, while the null mass of the region stays
    // within the level.
    double upper_power = 0.0;
    if (upper || two_sided) {
        double null_mass = 0.0;
        for (std::uint64_t k = m;; --k) {
            const double mass = null.pmf(k);
            if (null_mass + mass > level) break;
            null_mass += mass;
            upper_power += alternative.pmf(k);
            if (k == 0) break;
        }
    }
    double lower_power = 0.0;
    if (!upper || two_sided) {
        double null_mass = 0.0;
        for (std::uint64_t j = 0; j <= m; ++j) {
            const double mass = null.pmf(j);
            if (null_mass + mass > level) break;
            null_mass += mass;
            lower_power += alternative.pmf(j);
        }
    }
    return std::min(upper_power + lower_power, 1.0);
}

double conditional_rejection(std::uint64_t m, double p_cond, double alpha, bool upper,
                             bool two_sided) {
    ConditionalMemo& memo = conditional_memo();
    const Key k = key(m, p_cond, alpha, upper, two_sided);
    if (const auto stored = memo.find(k)) return *stored;
    const double rejection = conditional_rejection_uncached(m, p_cond, alpha, upper, two_sided);
    memo.insert(k, rejection);
    return rejection;
}

double unconditional(std::uint64_t n, bool upper, bool two_sided, double pi_d, double p_cond,
                     double alpha) {
    const double mean = static_cast<double>(n) * pi_d;
    const double reach = 9 * std::sqrt((1 - pi_d) * mean);
    const std::uint64_t lo =
        std::max<std::uint64_t>(saturate_cast<std::uint64_t>(std::floor(mean - reach - 1)), 1);
    const std::uint64_t hi = std::min(saturate_cast<std::uint64_t>(std::ceil(mean + reach + 1)), n);
    if (hi < lo) return 0.0;
    const dist::BinomMass discordant(n, pi_d);
    double power = 0.0;
    for (std::uint64_t m = lo; m <= hi; ++m) {
        const double weight = discordant.pmf(m);
        if (!(weight > 0)) continue;
        power += weight * conditional_rejection(m, p_cond, alpha, upper, two_sided);
    }
    return std::min(power, 1.0);
}

}  // namespace sorvelt::mcnemar_exact
