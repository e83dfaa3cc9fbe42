#pragma once
// Binomial probabilities of one response rate for every size up to the
// largest a search has reached: the exact single-arm designs read them
// thousands of times per design, so each row is built once (by the ratio
// recurrence, O(m)) and only ever appended.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace sorvelt::phase2 {

// P(X = x), x = 0 … m, for X ~ Bin(m, p): by f(0) = (1 − p)^m and
// f(x + 1) = f(x)·(m − x)/(x + 1)·p/(1 − p) while 0 < p < 1 and (1 − p)^m is
// above 1e-280, otherwise each term by dist::binom_pmf (exact at p = 0 and 1,
// and free of the recurrence's underflow at large m and p).
std::vector<double> binom_row(std::uint64_t m, double p);

// The same for 0 < p < 1 by the ratio recurrence outward from 1 at the mode
// until a term falls below 2⁻¹⁰⁰⁰ of it, then divided by the sum, so that no
// term underflows on its way to the bulk whatever m (the recurrence from
// (1 − p)^m does once that power leaves the doubles) and no term carries the
// error of the log-factorials behind an exact mass (2e-12 relative at
// m = 1000). The terms that matter lie within a few hundred steps of the
// mode, each step adding a few units in the last place; those left at 0 are
// each under 1e-301 and, up to 20,000 trials, together under 1e-298 (the
// ratios of log-concave terms fall outward, so those beyond the last kept
// fall by a factor of at least e^(−693/20,000) a step). For the selection
// designs' sums up to 20,000 per group.
std::vector<double> binom_row_from_mode(std::uint64_t m, double p);

// The terms of binom_row_from_mode(m, p) that the walk out from the mode
// reached, the same doubles: terms()[i] is the mass of count
// first + i, and every other count's is 0. Building them takes work in
// proportion to their number, some eighty standard deviations, rather than
// to m; a row built again in the same object reuses its storage.
class RowFromMode {
public:
    std::uint64_t first() const { return first_; }
    std::span<const double> terms() const { return {storage_.data() + offset_, count_}; }
    std::span<double> terms() { return {storage_.data() + offset_, count_}; }

private:
    template <std::size_t K>
    friend void build_from_mode(std::uint64_t m, const std::array<double, K>& p,
                                const std::array<RowFromMode*, K>& rows);

    std::uint64_t first_ = 0;
    std::size_t offset_ = 0;
    std::size_t count_ = 0;
    std::vector<double> storage_;
};

// Builds the row of rate p, or of two rates at once (their steps
// interleaved, each term the same double as alone), into the given rows.
void binom_terms_from_mode(std::uint64_t m, double p, RowFromMode& row);
void binom_terms_from_mode(std::uint64_t m, std::array<double, 2> p,
                           std::array<RowFromMode*, 2> rows);

class BinomTable {
public:
    // Rows 0 … max_m.
    BinomTable(std::uint64_t max_m, double p);

    // Appends the missing rows up to max_m; the rows already built stay as
    // they are, so a row once read never changes.
    void ensure(std::uint64_t max_m);

    double p() const { return p_; }
    // The number of rows built (the largest size is one less).
    std::uint64_t rows() const { return rows_; }

    // Row m of the masses and of their running sums (each capped at 1); m
    // must be below rows().
    std::span<const double> pmf(std::uint64_t m) const { return {pmf_.data() + start(m), m + 1}; }
    std::span<const double> cdf(std::uint64_t m) const { return {cdf_.data() + start(m), m + 1}; }

    // P(X ≤ x) for X ~ Bin(m, p): 0 below 0, 1 from m on.
    double cdf_at(std::uint64_t m, std::int64_t x) const {
        if (x < 0) return 0.0;
        if (static_cast<std::uint64_t>(x) >= m) return 1.0;
        return cdf_[start(m) + static_cast<std::uint64_t>(x)];
    }
    // P(X > x) for X ~ Bin(m, p), the masses above x summed from the top:
    // 1 below 0, 0 from m on.
    double upper_at(std::uint64_t m, std::int64_t x) const {
        if (x < 0) return 1.0;
        if (static_cast<std::uint64_t>(x) >= m) return 0.0;
        return upper_[start(m) + static_cast<std::uint64_t>(x)];
    }
    // P(X = x) for X ~ Bin(m, p), 0 outside 0 … m.
    double pmf_at(std::uint64_t m, std::int64_t x) const {
        if (x < 0 || static_cast<std::uint64_t>(x) > m) return 0.0;
        return pmf_[start(m) + static_cast<std::uint64_t>(x)];
    }

private:
    // Row m starts after the m(m + 1)/2 values of the rows below it.
    static std::uint64_t start(std::uint64_t m) { return m * (m + 1) / 2; }

    double p_;
    std::uint64_t rows_ = 0;
    std::vector<double> pmf_;
    std::vector<double> cdf_;
    std::vector<double> upper_;
};

}  // namespace sorvelt::phase2
