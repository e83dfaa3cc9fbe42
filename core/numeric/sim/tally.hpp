#pragma once
// Per-replicate counters of a simulation, summed exactly: for each counter
// the 128-bit sum of its values and of their squares (each square the full
// 128-bit product; the sums wrap only beyond 2^128, far past any count a
// trial reports), and for the counters named at creation a histogram of
// values for quantiles.
//
// mc_se is exact (one rounding of the integer numerator, then two square
// roots) whenever the 128-bit products fit, and falls back to doubles when
// they do not.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace sorvelt::sim {

__extension__ typedef unsigned __int128 uint128;

class Tally {
public:
    // `width` counters, every sum 0; counter i keeps a histogram exactly when
    // i is listed in `kept`. An index in `kept` beyond the width is a
    // programming error.
    Tally(std::size_t width, const std::vector<std::size_t>& kept);

    // One replicate's counter values, at most `width` of them (more is a
    // programming error): value i is added to counter i.
    void add(std::span<const std::uint64_t> values);

    std::size_t width() const { return sums_.size(); }
    std::uint64_t replicates() const { return replicates_; }

    // The mean of counter i: its sum as a double over the replicates (NaN
    // before any replicate). An index beyond the width is a programming error.
    double mean(std::size_t i) const;

    // The Monte Carlo standard error of that mean; NaN before any replicate.
    // An index beyond the width is a programming error.
    double mc_se(std::size_t i) const;

    // The smallest value whose cumulative count reaches ceil(p·n − 1e-9) of
    // the n replicates (at least 1, at most n); nothing for a counter that
    // keeps no histogram, for an index beyond the width, or before any
    // replicate.
    std::optional<std::uint64_t> quantile(std::size_t i, double p) const;

    // Half the spread between the quantiles at p ∓ sqrt(p(1 − p)/n).
    std::optional<double> quantile_mc_se(std::size_t i, double p) const;

private:
    void check_index(std::size_t i, const char* reader) const;

    std::vector<uint128> sums_;
    std::vector<uint128> squares_;
    std::vector<std::optional<std::map<std::uint64_t, std::uint64_t>>> histograms_;
    std::uint64_t replicates_ = 0;
};

}  // namespace sorvelt::sim
