#pragma once
// Half the width of the exact (Clopper–Pearson) two-sided confidence interval
// of a binomial proportion, for the precision targets that size such an
// interval, with the process-wide memo that spares the engine's searches, curves
// and grids the two beta quantiles of a width already computed.
//
// Accuracy: the limits are beta quantiles found by bisection to 2^-120 of
// their bracket, so a half-width is as accurate as the regularised incomplete
// beta function behind them: within 1e-14 absolute of mpmath's 40-digit values
// for n from 1 to 10^4, whole or not, and alpha from 0.01 to 0.2 (worst seen
// 3e-15; tests/reference/clopper_pearson_half_widths.inc).

#include <cstddef>
#include <cstdint>

#include "methods/shared/bounded_memo.hpp"

namespace sorvelt::precision {

// The half-width, between 0 and 0.5, for the anticipated proportion p
// (0 <= p <= 1) observed in n subjects (n >= 0, not necessarily whole) at the
// two-sided level alpha (0 < alpha < 1). The expected count x = p·n is not
// made whole: L = 0 when x <= 0, else the alpha/2 quantile of Beta(x, n − x + 1);
// U = 1 when x >= n, else the 1 − alpha/2 quantile of Beta(x + 1, n − x).
// Inputs outside those ranges reach the preconditions of the beta quantile,
// which stop the work. Answers from the memo when it holds the three inputs.
double clopper_pearson_half_width(double p, double n, double alpha);

// The computation itself, without the memo.
double clopper_pearson_half_width_uncached(double p, double n, double alpha);

// Half-widths keyed by the bit patterns of (p, n, alpha), so 0.0 and −0.0 are
// different keys, in a memo of at most 2^18 entries.
struct HalfWidthKey {
    std::uint64_t p, n, alpha;
    bool operator==(const HalfWidthKey&) const = default;
};
struct HalfWidthKeyHash {
    std::size_t operator()(const HalfWidthKey& key) const noexcept {
        return memo::mix(key.p, key.n, key.alpha);
    }
};
HalfWidthKey half_width_key(double p, double n, double alpha);

using HalfWidthMemo = memo::BoundedMemo<HalfWidthKey, HalfWidthKeyHash, std::size_t{1} << 18>;

// The process-wide memo: created empty on first use (a thread asking during
// the creation waits for it) and kept until the process ends.
HalfWidthMemo& clopper_pearson_memo();

}  // namespace sorvelt::precision
