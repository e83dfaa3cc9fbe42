#pragma once
// Bounds that let the exact stage searches skip what cannot hold a design.
// A design of any number of looks with n participants in all rejects the
// treatment on a set of the n responses; by the Neyman–Pearson lemma no such
// set whose probability under p₁ is at most beta has more probability under
// p₀ than a lower tail of the total count with its last count taken in part
// (the likelihood ratio of p₀ to p₁ falls with the count). The same holds
// within the paths that an earlier look has not stopped: among them the best
// further rejection set is again a lower tail of the final count. A bound
// below 1 − alpha rules out every design it covers.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "methods/phase2/binom_table.hpp"
#include "methods/phase2/largest_within.hpp"

namespace sorvelt::phase2 {

// A bound is trusted to rule designs out only when it misses 1 − alpha by
// more than this (an upper-tail bound, alpha by this much of alpha): far
// above the rounding of the sums (about 1e-14, of the tail itself for an
// upper tail), far below any realised difference between designs.
inline constexpr double bound_margin = 1e-9;

// The largest probability under p₀ of a rule on Bin(m) whose probability
// under p₁ is at most beta, the last count taken in part: with k the largest
// count such that P₁(X ≤ k) ≤ beta (−1 when there is none),
// P₀(X ≤ k) + g·P₀(X = k + 1), g = (beta − P₁(X ≤ k)) / P₁(X = k + 1) in
// [0, 1]; at most 1.
// The rule behind both bounds on Bin(m): the largest count k with
// P₁(X ≤ k) ≤ beta (−1 when there is none), and the share g of the count
// k + 1 taken in part, when P₁(X = k + 1) is not 0.
struct PartialRule {
    std::int64_t k;
    std::optional<double> g;
};

inline PartialRule partial_rule(const BinomTable& good, std::uint64_t m, double beta) {
    std::int64_t k = -1;
    while (k + 1 <= static_cast<std::int64_t>(m) && good.cdf_at(m, k + 1) <= beta)
        ++k;
    const double next = good.pmf_at(m, k + 1);
    if (next == 0.0) return {k, std::nullopt};
    return {k, std::clamp((beta - good.cdf_at(m, k)) / next, 0.0, 1.0)};
}

inline double lower_tail_bound(const BinomTable& poor, const BinomTable& good, std::uint64_t m,
                               double beta) {
    const PartialRule rule = partial_rule(good, m, beta);
    double bound = poor.cdf_at(m, rule.k);
    if (rule.g) bound += *rule.g * poor.pmf_at(m, rule.k + 1);
    return std::min(bound, 1.0);
}

// One less lower_tail_bound, from the upper tail itself: the least
// probability under p₀ that such a rule lets the treatment pass,
// P₀(X > k + 1) + (1 − g)·P₀(X = k + 1), at least 0. Compared with alpha it
// keeps the digits of a small alpha, which 1 − alpha rounds away.
inline double least_pass_bound(const BinomTable& poor, const BinomTable& good, std::uint64_t m,
                               double beta) {
    const PartialRule rule = partial_rule(good, m, beta);
    const double bound =
        rule.g ? poor.upper_at(m, rule.k + 1) + (1.0 - *rule.g) * poor.pmf_at(m, rule.k + 1)
               : poor.upper_at(m, rule.k);
    return std::max(bound, 0.0);
}

// Whether a least type I error computed from upper tails, which hold their
// digits relative to themselves, misses alpha by more than the margin taken
// relative to alpha.
inline bool misses_alpha(double least_pass, double alpha) {
    return least_pass > alpha * (1.0 + bound_margin);
}

// The probability that a rule stopping after n₁ participants at r₁ or fewer
// responses, and otherwise at r or fewer of all n, rejects the treatment at
// the table's rate: P(X₁ ≤ r₁) + Σ_{x = r₁+1}^{min(n₁, r)} P(X₁ = x)·P(X₂ ≤ r − x)
// with X₂ the n − n₁ later responses, capped at 1. The table must hold rows
// n₁ and n − n₁.
inline double two_look_reject(const BinomTable& table, std::uint64_t n1, std::int64_t r1,
                              std::uint64_t n, std::int64_t r) {
    double sum = table.cdf_at(n1, r1);
    const std::uint64_t rest = n - n1;
    const std::int64_t last = std::min(static_cast<std::int64_t>(n1), r);
    if (r1 + 1 <= last) {
        const std::span<const double> first = table.pmf(n1);
        for (std::int64_t x = r1 + 1; x <= last; ++x)
            sum += first[static_cast<std::size_t>(x)] * table.cdf_at(rest, r - x);
    }
    return std::min(sum, 1.0);
}

// One less two_look_reject, from the upper tails themselves: the
// probability that the rule lets the treatment pass, Σ_{x = r₁+1}^{n₁}
// P(X₁ = x)·P(X₂ > r − x), the counts above r passing whatever follows.
// The table must hold rows n₁ and n − n₁.
inline double two_look_pass(const BinomTable& table, std::uint64_t n1, std::int64_t r1,
                            std::uint64_t n, std::int64_t r) {
    const std::uint64_t rest = n - n1;
    const std::int64_t last = std::min(static_cast<std::int64_t>(n1), r);
    double sum = 0.0;
    if (r1 + 1 <= last) {
        const std::span<const double> first = table.pmf(n1);
        for (std::int64_t x = r1 + 1; x <= last; ++x)
            sum += first[static_cast<std::size_t>(x)] * table.upper_at(rest, r - x);
    }
    return std::min(sum + table.upper_at(n1, std::max(r1, r)), 1.0);
}

// The same share taken of the step beyond r, given that r is the largest
// final count in [lo, top] within beta and reject_poor(r) is at_r; the
// probability under p₀ may as well be the one of passing (falling with r),
// the share the same.
template <class Good, class Poor>
double fractional_beyond(std::int64_t r, std::int64_t top, double beta, const Good& reject_good,
                         const Poor& reject_poor, double at_r) {
    if (r >= top) return at_r;
    const double good_at = reject_good(r);
    const double step = reject_good(r + 1) - good_at;
    if (!(step > 0.0)) return at_r;
    const double g = std::clamp((beta - good_at) / step, 0.0, 1.0);
    return at_r + g * (reject_poor(r + 1) - at_r);
}

// The largest rejection probability under p₀ over the final counts in
// [lo, top], the last count taken in part, of a rule whose rejection
// probabilities are reject_good(r) and reject_poor(r), both growing with r,
// with reject_good(lo) ≤ beta: reject_poor at the largest r within beta, plus
// the share g of the step to r + 1 that keeps reject_good at beta.
template <class Good, class Poor>
double fractional_reject(std::int64_t lo, std::int64_t top, double beta, const Good& reject_good,
                         const Poor& reject_poor) {
    const std::int64_t r =
        largest_within(lo, top, [&](std::int64_t c) { return reject_good(c) <= beta; });
    return fractional_beyond(r, top, beta, reject_good, reject_poor, reject_poor(r));
}

}  // namespace sorvelt::phase2
