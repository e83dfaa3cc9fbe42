/*
 * Accumulates integer counters over replicates and reads back means, quantiles and their Monte
 * Carlo standard errors. Each add updates exact 128-bit sums and squares, plus a histogram for the
 * counters chosen at construction. Means and their errors come from the sums, quantiles from the
 * histograms.
 */
#include "core/numeric/sim/tally.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/base/programming_error.hpp"
#include "core/base/saturate.hpp"

namespace sorvelt::sim {
namespace {

// ceil(p·n − 1e-9) as a count: negative and NaN give 0, beyond the range the
// largest count.
std::uint64_t target_rank(double p, std::uint64_t n) {
    // The 1e-9 absorbs rounding in the product: 0.07 · 100 comes out just above 7 and would
    // otherwise give rank 8.
    return saturate_cast<std::uint64_t>(std::ceil(p * static_cast<double>(n) - 1e-9));
}

}  // namespace

void Tally::check_index(std::size_t i, const char* reader) const {
    if (i >= width())
        throw ProgrammingError(std::string(reader) + " requires a counter index below " +
                               std::to_string(width()) + ", got " + std::to_string(i));
}

Tally::Tally(std::size_t width, const std::vector<std::size_t>& kept)
    : sums_(width, 0), squares_(width, 0), histograms_(width) {
    for (const std::size_t i : kept) {
        if (i >= width)
            throw ProgrammingError("Tally keeps histograms of its own counters only, got index " +
                                   std::to_string(i) + " for width " + std::to_string(width));
        histograms_[i].emplace();
    }
}

void Tally::add(std::span<const std::uint64_t> values) {
    // Checked before anything changes, so a throw leaves the tally as it was. A shorter list is
    // accepted, and the counters it omits count as 0 in the mean.
    if (values.size() > width())
        throw ProgrammingError("Tally::add takes at most " + std::to_string(width()) +
                               " values, got " + std::to_string(values.size()));
    ++replicates_;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Widened before squaring, as the square of a 64-bit value can need 128 bits.
        const uint128 v = values[i];
        sums_[i] += v;
        squares_[i] += v * v;
        if (histograms_[i]) ++(*histograms_[i])[values[i]];
    }
}

double Tally::mean(std::size_t i) const {
    check_index(i, "Tally::mean");
    // Without replicates this is 0/0, not a number.
    return static_cast<double>(sums_[i]) / static_cast<double>(replicates_);
}

double Tally::mc_se(std::size_t i) const {
    check_index(i, "Tally::mc_se");
    const std::uint64_t n = replicates_;
    if (n == 0) return std::numeric_limits<double>::quiet_NaN();
    const double nd = static_cast<double>(n);
    uint128 sum_squared, n_times_squares;
    // In integers the difference below is exact, free of cancellation. Values 1 and 3 give 2 · 10
    // − 4² = 4, hence 2/(√2 · 2) ≈ 0.707.
    const bool fits =
        !__builtin_mul_overflow(sums_[i], sums_[i], &sum_squared) &&
        !__builtin_mul_overflow(static_cast<uint128>(n), squares_[i], &n_times_squares);
    if (fits) {
        const uint128 numerator = n_times_squares > sum_squared ? n_times_squares - sum_squared : 0;
        return std::sqrt(static_cast<double>(numerator)) / (std::sqrt(nd) * nd);
    }
    const double mean = static_cast<double>(sums_[i]) / nd;
    const double second = static_cast<double>(squares_[i]) / nd;
    // Rounding can push the difference slightly below 0, which the square root must not see.
    return std::sqrt(std::max(second - mean * mean, 0.0) / nd);
}

std::optional<std::uint64_t> Tally::quantile(std::size_t i, double p) const {
    if (i >= width() || !histograms_[i] || replicates_ == 0) return std::nullopt;
    const auto& histogram = *histograms_[i];
    if (histogram.empty()) return std::nullopt;
    std::uint64_t k = target_rank(p, replicates_);
    // Ranks run from 1 to the number of replicates, so p = 0 gives the smallest value.
    k = k == 0 ? 1 : std::min(k, replicates_);
    std::uint64_t running = 0;
    for (const auto& [value, count] : histogram) {
        running += count;
        if (running >= k) return value;
    }
    return histogram.rbegin()->first;
}

std::optional<double> Tally::quantile_mc_se(std::size_t i, double p) const {
    if (replicates_ == 0) return std::nullopt;
    // The standard error of a proportion: p = 0.5 over 100 replicates gives 0.05, so the result is
    // half the distance between the values at ranks 45 and 55.
    const double s = std::sqrt(p * (1 - p) / static_cast<double>(replicates_));
    const auto lo = quantile(i, std::max(p - s, 0.0));
    if (!lo) return std::nullopt;
    const auto hi = quantile(i, std::min(p + s, 1.0));
    if (!hi) return std::nullopt;
    return (static_cast<double>(*hi) - static_cast<double>(*lo)) * 0.5;
}

}  // namespace sorvelt::sim
