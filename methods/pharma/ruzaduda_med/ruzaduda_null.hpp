#pragma once
// The null distribution of Ruzaduda' statistic for the top dose of a trial of
// a zero-dose control and k increasing doses (k = 1 … 10), every group of n,
// with a pooled variance on ν degrees of freedom, and its one-sided upper
// critical value.
//
// With all group means equal, t̄_k = (μ̂_k − Ȳ₀)/(s·√(2/n)), μ̂_k the largest
// average of Ȳ_u … Ȳ_k over u, has F(x) = E[H_k(√2·x·R)], R = s/σ, where
// H_k(c) = ∫ φ(z)·Q_k(z + c) dz and Q_k(y), the probability that every
// average of the last j dose means stays at or below y, comes from Spitzer's
// identity. H_k is tabulated once per k at 96 Chebyshev points of [−12, 12]
// (a 128-point Gauss–Legendre integral over z in [−8.5, 8.5]) and
// interpolated barycentrically; the law of R is integrated by 64-point
// Gauss–Legendre over ±9.5 of its approximate standard deviation.
//
// Accuracy: Ruzaduda' published critical values at their printed precision;
// within 1e-9 of R's pmvnorm (Miwa's algorithm, 512 steps) integrated over
// the χ law of R for two to seven doses and ν from 3 to 100, and within 4e-6
// of its coarser 128-step grid for eight to ten doses
// (tests/reference/ruzaduda_critical_values.inc).

#include <array>
#include <cstddef>
#include <cstdint>

#include "methods/shared/bounded_memo.hpp"

namespace sorvelt::pharma {

class RuzadudaNull {
public:
    // Stops unless 1 ≤ k ≤ 10 and df > 0.
    RuzadudaNull(std::size_t k, double df);

    // F(x), within [0, 1].
    double cdf(double x) const;

    // The point c with F(c) = 1 − alpha: Student's t quantile itself for one
    // dose, otherwise a false-position search (Illinois) between the t and the
    // Bonferroni points, both included. Stops unless 0 < alpha < 1.
    double critical_value(double alpha) const;

    // The smallest level whose critical value keeps the power within 1e-6
    // for two doses or more. The critical value is the root of
    // F(c) = 1 − alpha, so the tail it stands for is known only to the
    // rounding of a probability next to 1, about 1e-16 absolute: against
    // the two-dose law integrated by mpmath (ν large), the power is 6e-8
    // off at 1e-10 and 5e-6 at 1e-12 (engine::level_within_reach).
    static constexpr double smallest_level = 1e-10;

private:
    std::array<double, 64> nodes_;
    std::array<double, 64> weights_;
    std::size_t k_;
    double df_;
};

namespace ruzaduda_med {

// The critical value of RuzadudaNull(k, df) at alpha, kept for the life of
// the process: a repeated (k, alpha, df), matched bit for bit, is answered
// from the memo with the same double.
double critical_value(std::size_t k, double alpha, double df);

struct CriticalKey {
    std::uint64_t k, alpha, df;
    bool operator==(const CriticalKey&) const = default;
};
struct CriticalKeyHash {
    std::size_t operator()(const CriticalKey& key) const noexcept {
        return memo::mix(key.k, key.alpha, key.df);
    }
};
CriticalKey critical_key(std::size_t k, double alpha, double df);

using CriticalMemo = memo::BoundedMemo<CriticalKey, CriticalKeyHash, 16384>;

// The process-wide memo, created empty on first use.
CriticalMemo& critical_memo();

// H_k at the Chebyshev points, built on first use of k (2 … 10) and read-only
// afterwards.
const std::array<double, 96>& h_table(std::size_t k);

namespace detail {

// The same table computed afresh, for the benchmark of a cold start.
std::array<double, 96> build_h_table(std::size_t k);

// The memo's protocol: one guarded lookup, the computation with no lock held
// (two threads missing on one key both compute it), one guarded insertion
// that empties a full memo first. A computation that throws stores nothing.
template <class Compute>
double memoised(const CriticalKey& key, Compute&& compute) {
    CriticalMemo& memo = critical_memo();
    if (const auto stored = memo.find(key)) return *stored;
    const double value = compute();
    memo.insert(key, value);
    return value;
}

}  // namespace detail

}  // namespace ruzaduda_med

}  // namespace sorvelt::pharma
