#pragma once
// The one-entry, per-thread memo of the equicoordinate normal quantile: a
// search over sample sizes asks for the same critical value many times in a
// row, and each repeat costs one key comparison; a search over effects asks
// for the critical values of correlations that move a little from one call
// to the next, and the last root is where the next one's search starts.

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sorvelt::dist::equicoordinate_memo {

// The key words of a double: its bit pattern (so −0 and +0 differ).
std::uint64_t key_word(double value);

// The quantile stored on this thread under exactly this key (same length,
// same words), if any. Every thread starts with an empty memo.
std::optional<double> lookup(std::span<const std::uint64_t> key);

// The last entry stored on this thread, whatever its key: the key, the
// quantile and the probability's slope there (not a number when the search
// did not measure it). Every thread starts with none.
struct Entry {
    std::vector<std::uint64_t> key;
    double quantile = 0.0;
    double slope = 0.0;
};
const Entry* last_entry();

// Replaces this thread's entry with (key, quantile, slope).
void store(std::vector<std::uint64_t> key, double quantile, double slope = NAN);

}  // namespace sorvelt::dist::equicoordinate_memo
