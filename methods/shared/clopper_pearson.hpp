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
#include <mutex>
#include <optional>
#include <unordered_map>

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
// different keys. The lock is held for one lookup or one insertion only,
// never while a width is computed: two threads missing on one key both
// compute it and the later insertion replaces the earlier, equal, value.
// Bounded by emptying the whole map, which keeps its buckets, when an
// insertion finds it holding `capacity` entries or more.
class HalfWidthMemo {
public:
    static constexpr std::size_t capacity = std::size_t{1} << 18;

    struct Key {
        std::uint64_t p, n, alpha;
        bool operator==(const Key&) const = default;
    };
    static Key key(double p, double n, double alpha);

    std::optional<double> find(const Key& key) const;
    void insert(const Key& key, double half_width);
    std::size_t size() const;

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };
    mutable std::mutex lock_;
    std::unordered_map<Key, double, Hash> map_;
};

// The process-wide memo: created empty on first use (a thread asking during
// the creation waits for it) and kept until the process ends.
HalfWidthMemo& clopper_pearson_memo();

}  // namespace sorvelt::precision
