#pragma once
// The power of McNemar's exact conditional test in a study of n pairs, for
// the paired proportion designs and the paired comparisons of two diagnostic
// tests. Given m discordant pairs the test compares X, the number of upward
// shifts among them, with Bin(m, 1/2): each tail rejects on the largest
// region whose null mass does not exceed its level (α, or α/2 on each side
// of a two-sided test), a mass exactly at the level included; no
// randomisation, no mid-p. Under the alternative X ~ Bin(m, p_cond), and the
// power averages the conditional rejection probability over the number of
// discordant pairs M ~ Bin(n, π_D), within nine standard deviations of its
// mean (the mass left out is far below the masses' own rounding).
//
// The conditional probabilities live in one process-wide memo of at most
// 2^20 entries shared by every size, request and thread, so that a search
// over n computes each one once. At capacity it holds about 62 MB: 2^20
// entries of 48 bytes with the allocator's overhead, and 12 MB of buckets,
// which an emptying keeps.
//
// Accuracy: the masses are dist::BinomMass's (the two laws of a count
// share its coefficient's logarithm, the same doubles), whose cancelling
// logarithms cost about (ln n!)·4e-16 relative; powers and realised sizes
// agree with a full enumeration in R (dbinom and pbinom over every m, no
// window) to 1e-11 absolute, the worst 9e-12 at 5,000 pairs
// (tests/reference/mcnemar_exact_reference.inc).

#include <cstddef>
#include <cstdint>

#include "methods/shared/bounded_memo.hpp"

namespace sorvelt::mcnemar_exact {

// The five parts of a conditional probability's key: m, the bit patterns of
// p_cond and α (the whole α as passed, not the level per tail), whether a
// one-sided test looks at the upper tail and whether the test is two-sided.
// m and the two flags share one word (m below 2^62).
struct Key {
    std::uint64_t count_and_sides;
    std::uint64_t p_cond;
    std::uint64_t alpha;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept {
        return memo::mix(key.count_and_sides, key.p_cond, key.alpha);
    }
};
Key key(std::uint64_t m, double p_cond, double alpha, bool upper, bool two_sided);

using ConditionalMemo = memo::BoundedMemo<Key, KeyHash, std::size_t{1} << 20>;

// The process-wide memo: created empty on first use and kept until the
// process ends.
ConditionalMemo& conditional_memo();

// The probability that the test rejects given m discordant pairs, computed:
// the upper tail when upper or two_sided, the lower tail when not upper or
// two_sided, their sum capped at 1; 0 for m = 0. p_cond is the chance that a
// discordant pair shifts upward (0 ≤ p_cond ≤ 1), 0 < α < 1. The doubles are
// those of walking each tail from its extreme inward with both masses of
// every count; the critical counts come from a short null sum wherever it
// clears the level by far more than the walk's rounding, and a two-sided
// test's tail facing away from p_cond leaves out its far masses wherever
// that cannot change the rounded total; elsewhere the walk itself.
double conditional_rejection_uncached(std::uint64_t m, double p_cond, double alpha, bool upper,
                                      bool two_sided);

// The same through the memo.
double conditional_rejection(std::uint64_t m, double p_cond, double alpha, bool upper,
                             bool two_sided);

// The rejection probability in [0, 1] for n pairs, each discordant with
// probability π_D (0 < π_D < 1) and, when discordant, shifting upward with
// probability p_cond: the power at p_cond = p₀₁/π_D, the realised size at 1/2.
// A one-sided test looks at the upper tail when upper (callers pass d ≥ 0).
// The callers check their inputs; nothing is refused here, and n = 0
// answers 0.
double unconditional(std::uint64_t n, bool upper, bool two_sided, double pi_d, double p_cond,
                     double alpha);

// Where an exhaustive search over n (up to `last` pairs) for the power that
// `unconditional` computes with these arguments may start to reach the
// target (proven_scan_start.hpp). Given m discordant pairs, the tail facing
// p_cond is bounded by the most powerful test at its level, R(m), which
// rises with m; the power on n pairs by E_n[R(M)] with M ~ Bin(n, π_D), which
// rises with n, each R taken at the top of a block of a quarter of M's
// standard deviation (R rises within it). A tail facing away from p_cond
// holds under p_cond at most level·exp(−m·KL(½‖p_cond)) given m, so at most
// level·(1 − π_D + π_D·exp(−KL))^n on n pairs, which falls with n.
std::int64_t scan_start(bool upper, bool two_sided, double pi_d, double p_cond, double alpha,
                        double target_power, std::int64_t last);

}  // namespace sorvelt::mcnemar_exact
