#include "methods/shared/mcnemar_exact.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "core/base/saturate.hpp"
#include "core/numeric/dist/binomial.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/tables/ln_factorial.hpp"
#include "methods/shared/binomial_bound.hpp"
#include "methods/shared/proven_scan_start.hpp"

namespace sorvelt::mcnemar_exact {

Key key(std::uint64_t m, double p_cond, double alpha, bool upper, bool two_sided) {
    return {m << 2 | std::uint64_t{upper} << 1 | std::uint64_t{two_sided},
            std::bit_cast<std::uint64_t>(p_cond), std::bit_cast<std::uint64_t>(alpha)};
}

ConditionalMemo& conditional_memo() {
    static ConditionalMemo memo;
    return memo;
}

namespace {

// ln 0! … ln m!, dist::ln_factorial's doubles, copied into this thread's
// array as the counts grow: read inline by the loops below.
const double* ln_factorials(std::uint64_t m) {
    thread_local std::vector<double> values;
    for (std::uint64_t k = values.size(); k <= m; ++k)
        values.push_back(dist::ln_factorial(k));
    return values.data();
}

// The null and the alternative mass of one count of m discordant pairs,
// BinomMass::pmf's doubles, with the coefficient's logarithm taken once for
// both, and the null's exponential taken for both when the two laws are the
// same.
class CountMasses {
public:
    CountMasses(std::uint64_t m, double p_cond)
        : m_(m), null_(m, 0.5), alternative_(m, p_cond), ln_factorial_(ln_factorials(m)),
          same_(p_cond == 0.5), edge_(p_cond == 0 || p_cond == 1) {}

    struct Pair {
        double null, alternative;
    };

    Pair at(std::uint64_t k) const {
        const double coefficient = ln_factorial_[m_] - ln_factorial_[k] - ln_factorial_[m_ - k];
        const double null = mass(coefficient, k, null_);
        if (same_) return {null, null};
        return {null, edge_ ? alternative_.pmf(k) : mass(coefficient, k, alternative_)};
    }

private:
    double mass(double coefficient, std::uint64_t k, const dist::BinomMass& law) const {
        return std::exp(coefficient + static_cast<double>(k) * law.ln_p +
                        static_cast<double>(m_ - k) * law.ln_q);
    }

    std::uint64_t m_;
    dist::BinomMass null_, alternative_;
    const double* ln_factorial_;
    bool same_, edge_;
};

}  // namespace

double conditional_rejection_uncached(std::uint64_t m, double p_cond, double alpha, bool upper,
                                      bool two_sided) {
    if (m == 0) return 0.0;
    const double level = two_sided ? alpha / 2 : alpha;
    const CountMasses masses(m, p_cond);
    // From the extreme count inward, while the null mass of the region stays
    // within the level.
    double upper_power = 0.0;
    if (upper || two_sided) {
        double null_mass = 0.0;
        for (std::uint64_t k = m;; --k) {
            const CountMasses::Pair mass = masses.at(k);
            if (null_mass + mass.null > level) break;
            null_mass += mass.null;
            upper_power += mass.alternative;
            if (k == 0) break;
        }
    }
    double lower_power = 0.0;
    if (!upper || two_sided) {
        double null_mass = 0.0;
        for (std::uint64_t j = 0; j <= m; ++j) {
            const CountMasses::Pair mass = masses.at(j);
            if (null_mass + mass.null > level) break;
            null_mass += mass.null;
            lower_power += mass.alternative;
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

std::int64_t scan_start(bool upper, bool two_sided, double pi_d, double p_cond, double alpha,
                        double target_power, std::int64_t last) {
    const double level = two_sided ? alpha / 2 : alpha;
    // Whether the test has a tail facing p_cond, and the level of one facing
    // away.
    const bool facing = two_sided || (upper ? p_cond >= 0.5 : p_cond <= 0.5);
    const double away_level = two_sided ? level : facing ? 0.0 : alpha;

    // The conditional normal approximation's size, where the search begins.
    const double z = dist::norm_quantile(1 - level);
    const double root = (z * 0.5 + dist::norm_quantile(target_power) *
                                       std::sqrt(p_cond * (1 - p_cond))) /
                        std::fabs(p_cond - 0.5);
    const auto guess = saturate_cast<std::int64_t>(std::ceil(root * root / pi_d));
    const double sd_at_guess = std::sqrt(
        static_cast<double>(std::clamp<std::int64_t>(guess, 1, last)) * pi_d * (1 - pi_d));
    const auto block = std::max<std::uint64_t>(1, saturate_cast<std::uint64_t>(sd_at_guess / 4));

    std::unordered_map<std::uint64_t, double> rising_at_top;
    const auto rising = [&](std::uint64_t m) {
        const std::uint64_t top = m / block * block + block - 1;
        const auto known = rising_at_top.find(top);
        if (known != rising_at_top.end()) return known->second;
        const double value = facing ? binomial::most_powerful(top, 0.5, p_cond, level) : 0.0;
        rising_at_top.emplace(top, value);
        return value;
    };
    const double divergence =
        0.5 * std::log(0.5 / p_cond) + 0.5 * std::log(0.5 / (1 - p_cond));
    const double away_factor = 1 - pi_d + pi_d * std::exp(-std::max(divergence, 0.0));

    const auto bound = [&](std::int64_t a, std::int64_t s) {
        const auto n = static_cast<std::uint64_t>(s);
        // Ten standard deviations each way: the mass beyond is far below the
        // margin.
        const double mean = static_cast<double>(n) * pi_d;
        const double reach = 10 * std::sqrt((1 - pi_d) * mean) + 1;
        const std::uint64_t lo = saturate_cast<std::uint64_t>(std::floor(mean - reach));
        const std::uint64_t hi = std::min(saturate_cast<std::uint64_t>(std::ceil(mean + reach)), n);
        const dist::BinomMass discordant(n, pi_d);
        double sum = 0.0;
        for (std::uint64_t m = lo; m <= hi; ++m)
            sum += discordant.pmf(m) * rising(m);
        return std::min(sum + away_level * std::pow(away_factor, static_cast<double>(a)), 1.0);
    };
    return scan_start::proven(1, last, guess, target_power, bound);
}

}  // namespace sorvelt::mcnemar_exact
