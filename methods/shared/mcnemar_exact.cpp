#include "methods/shared/mcnemar_exact.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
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

    double null(std::uint64_t k) const { return mass(coefficient(k), k, null_); }

    double alternative(std::uint64_t k) const {
        if (edge_) return alternative_.pmf(k);
        return mass(coefficient(k), k, same_ ? null_ : alternative_);
    }

    // The alternative's masses of counts lo … hi, summed from hi down, and of
    // counts lo … hi summed from lo up (lo ≤ hi ≤ m): alternative()'s doubles
    // in that order, the counts carried as doubles (exact below 2^53) and the
    // law's logarithms read once.
    double alternative_down(std::uint64_t hi, std::uint64_t lo) const { return summed(hi, lo, -1); }
    double alternative_up(std::uint64_t lo, std::uint64_t hi) const { return summed(lo, hi, 1); }

private:
    double coefficient(std::uint64_t k) const {
        return ln_factorial_[m_] - ln_factorial_[k] - ln_factorial_[m_ - k];
    }
    double mass(double coefficient, std::uint64_t k, const dist::BinomMass& law) const {
        return std::exp(coefficient + static_cast<double>(k) * law.ln_p +
                        static_cast<double>(m_ - k) * law.ln_q);
    }

    // The alternative's masses from count `from` to count `to` by steps of
    // `step` (±1).
    double summed(std::uint64_t from, std::uint64_t to, int step) const {
        if (edge_) {
            double sum = 0.0;
            for (std::uint64_t i = from;; i += step) {
                sum += alternative_.pmf(i);
                if (i == to) break;
            }
            return sum;
        }
        const dist::BinomMass& law = same_ ? null_ : alternative_;
        const double ln_p = law.ln_p, ln_q = law.ln_q;
        const double* ln_factorial = ln_factorial_;
        const double ln_m = ln_factorial[m_];
        const double delta = step;
        double k = static_cast<double>(from);
        double rest = static_cast<double>(m_ - from);
        double sum = 0.0;
        for (std::uint64_t i = from;; i += step) {
            sum += std::exp(ln_m - ln_factorial[i] - ln_factorial[m_ - i] + k * ln_p + rest * ln_q);
            if (i == to) break;
            k += delta;
            rest -= delta;
        }
        return sum;
    }

    std::uint64_t m_;
    dist::BinomMass null_, alternative_;
    const double* ln_factorial_;
    bool same_, edge_;
};

// Hoeffding's reach: Bin(m, p) lies more than this beyond its mean, on one
// side, with probability at most `tail`.
double hoeffding_reach(std::uint64_t m, double tail) {
    return std::sqrt(static_cast<double>(m) * std::log(1 / tail) / 2);
}

// The upper tail of Bin(m, ½) from a Hoeffding reach above m/2, where the mass
// beyond is below 1e-12 of the level, summed down with each mass from the one
// above by the ratio k/(m − k + 1) while the tail stays within the level:
// the tail of counts k + 1 … m and the mass of count k, which would take it
// past the level. `top_mass` gives the first mass; exhausted when every count
// down to 0 fits within the level.
struct HalfTail {
    std::uint64_t k;
    double tail;
    double mass;
    bool exhausted;
};

template <class TopMass>
HalfTail half_tail_to_level(std::uint64_t m, double level, TopMass top_mass) {
    const double start = std::ceil(static_cast<double>(m) / 2 + hoeffding_reach(m, 1e-12 * level));
    std::uint64_t k = std::min(saturate_cast<std::uint64_t>(start), m);
    double mass = top_mass(k);
    double tail = 0.0;
    while (tail + mass <= level) {
        tail += mass;
        if (k == 0) return {k, tail, mass, true};
        mass *= static_cast<double>(k) / static_cast<double>(m - k + 1);
        --k;
    }
    return {k, tail, mass, false};
}

// The tails' critical counts exactly as the walks from each extreme inward
// find them, adding the null masses while the region's mass stays within
// the level (the lower tail rejects lower_count counts from 0 up, the upper
// tail every count from upper_from to m).
struct Counts {
    std::uint64_t upper_from;
    std::uint64_t lower_count;
};

Counts walked_counts(const CountMasses& masses, std::uint64_t m, double level) {
    Counts counts{m + 1, 0};
    double null_mass = 0.0;
    for (std::uint64_t k = m;; --k) {
        const double mass = masses.null(k);
        if (null_mass + mass > level) break;
        null_mass += mass;
        counts.upper_from = k;
        if (k == 0) break;
    }
    null_mass = 0.0;
    for (std::uint64_t j = 0; j <= m; ++j) {
        const double mass = masses.null(j);
        if (null_mass + mass > level) break;
        null_mass += mass;
        counts.lower_count = j + 1;
    }
    return counts;
}

// The same counts without the walks, when they are certain: the null tail
// is summed from ten-odd standard deviations above m/2 (the mass beyond is
// below 1e-12 of the level) with each mass from the one above by the ratio
// k/(m − k + 1), to the first count that takes it past the level. The walks'
// sums differ from this one by the masses' rounding, about (ln m!)·4e-16
// relative (2e-11 at 5,000 pairs), and the sums' own, m·1.1e-16; the law is
// symmetric, so the lower walk's sums are the upper's mirrored within the
// same rounding. A count is taken when the sums on its two sides clear the
// level by 1e-7 of it, some thousand times that rounding; otherwise (a mass
// at or near the level, as with a level of 2^-m) there is no answer.
std::optional<Counts> certain_counts(const CountMasses& masses, std::uint64_t m, double level) {
    constexpr double clearance = 1e-7;
    const double beyond = 1e-12 * level;
    const HalfTail half = half_tail_to_level(m, level, [&](std::uint64_t k) { return masses.null(k); });
    if (half.exhausted) return std::nullopt;
    // The walk keeps k + 1 … m (tail, with at most `beyond` more) and stops
    // at k (tail + mass).
    if (!((half.tail + beyond) * (1 + clearance) < level &&
          (half.tail + half.mass) * (1 - clearance) > level))
        return std::nullopt;
    return Counts{half.k + 1, m - half.k};
}

// The sum, as the walk from the far extreme finds it, of the alternative's
// masses of a tail facing away from p_cond, when it cannot change the
// rejection probability `facing` + that sum: the masses beyond a Hoeffding
// reach of p_cond's mean (at most 1e-30 in all) are left out, which moves
// the sum by at most that and the two sums' rounding, counts·2.2e-16 of it;
// when the rounded total is the same at both ends of that interval, it is
// the walk's. Otherwise the walk itself.
double away_total(const CountMasses& masses, std::uint64_t m, double p_cond, const Counts& counts,
                  bool away_is_lower, double facing) {
    constexpr double left_out = 1e-30;
    const double mean = static_cast<double>(m) * p_cond;
    const double reach = hoeffding_reach(m, left_out);
    // Masses left out entirely count as a kept sum of 0.
    double kept = 0.0;
    std::uint64_t terms = 0;
    if (away_is_lower) {
        if (counts.lower_count == 0) return facing;
        const double from = std::floor(mean - reach);
        const auto first = saturate_cast<std::uint64_t>(from);
        const std::uint64_t last = counts.lower_count - 1;
        if (first <= last) kept = masses.alternative_up(first, last);
        terms = counts.lower_count;
    } else {
        if (counts.upper_from > m) return facing;
        const double from = std::ceil(mean + reach);
        const std::uint64_t first =
            std::min(saturate_cast<std::uint64_t>(from), m);
        if (first >= counts.upper_from) kept = masses.alternative_down(first, counts.upper_from);
        terms = m + 1 - counts.upper_from;
    }
    const double spread = 8 * static_cast<double>(terms) * 0x1p-53 * kept + 2 * left_out;
    const double low = facing + (kept - spread);
    if (low == facing + (kept + spread)) return low;
    return facing + (away_is_lower ? masses.alternative_up(0, counts.lower_count - 1)
                                   : masses.alternative_down(m, counts.upper_from));
}

// The power at p₁ of the most powerful test of 1/2 at `level` on n trials
// in p₁'s direction (Neyman–Pearson's, randomised at its critical count),
// capped at 1: binomial::most_powerful's value for p₀ = 1/2 within 2e-11 up
// to 5,200 trials (their masses' rounding), far inside the scan start's
// margin, with its null tail summed from a Hoeffding reach down to the
// critical count and its alternative's from there, each mass from its
// neighbour by the mass ratio, instead of three sums over 16 standard
// deviations with an exponential a mass.
double most_powerful_at_half(std::uint64_t n, double p1, double level) {
    if (p1 == 0.5) return std::min(level, 1.0);
    if (p1 < 0.5) p1 = 1 - p1;
    if (p1 == 1) return binomial::most_powerful(n, 0.5, p1, level);
    const dist::BinomMass null_law(n, 0.5);
    const HalfTail half = half_tail_to_level(n, level, [&](std::uint64_t k) { return null_law.pmf(k); });
    if (half.exhausted) return 1.0;
    const std::uint64_t k = half.k;
    const double null_mass = half.mass;
    const double null_tail = half.tail;
    // Counts k + 1 … n reject, and k with the chance the level has left.
    const double share =
        null_mass > 0 ? std::clamp((level - null_tail) / null_mass, 0.0, 1.0) : 1.0;
    const double odds = p1 / (1 - p1);
    const double at_k = dist::BinomMass(n, p1).pmf(k);
    // Once a mass beyond the mode is below 1e-20 of the sum (ten standard
    // deviations out, each mass a fixed fraction of the one before), the
    // rest add at most some ten times that. Below the alternative's mean the
    // tail is 1 less the masses from k down, whose sum does not underflow
    // where k's mass does.
    double tail = 0.0;
    double mass = at_k;
    if (static_cast<double>(k) >= static_cast<double>(n) * p1) {
        for (std::uint64_t j = k + 1; j <= n; ++j) {
            mass *= static_cast<double>(n - j + 1) / static_cast<double>(j) * odds;
            tail += mass;
            if (mass < 1e-20 * tail) break;
        }
    } else {
        double below = mass;
        for (std::uint64_t j = k; j > 0; --j) {
            mass *= static_cast<double>(j) / static_cast<double>(n - j + 1) / odds;
            below += mass;
            if (mass < 1e-20 * below) break;
        }
        tail = std::max(1 - below, 0.0);
    }
    return std::min(tail + share * at_k, 1.0);
}

}  // namespace

double conditional_rejection_uncached(std::uint64_t m, double p_cond, double alpha, bool upper,
                                      bool two_sided) {
    if (m == 0) return 0.0;
    const double level = two_sided ? alpha / 2 : alpha;
    const CountMasses masses(m, p_cond);
    const std::optional<Counts> certain = certain_counts(masses, m, level);
    const Counts counts = certain ? *certain : walked_counts(masses, m, level);
    const bool with_upper = upper || two_sided;
    const bool with_lower = !upper || two_sided;
    // Each tail summed from its extreme inward, as the regions are found.
    const auto upper_power = [&] {
        return counts.upper_from <= m ? masses.alternative_down(m, counts.upper_from) : 0.0;
    };
    const auto lower_power = [&] {
        return counts.lower_count > 0 ? masses.alternative_up(0, counts.lower_count - 1) : 0.0;
    };
    if (two_sided && p_cond != 0.5) {
        const bool away_is_lower = p_cond > 0.5;
        const double facing = away_is_lower ? upper_power() : lower_power();
        return std::min(away_total(masses, m, p_cond, counts, away_is_lower, facing), 1.0);
    }
    return std::min((with_upper ? upper_power() : 0.0) + (with_lower ? lower_power() : 0.0), 1.0);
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
    const double z = dist::norm_upper_quantile(level);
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
        const double value = facing ? most_powerful_at_half(top, p_cond, level) : 0.0;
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
