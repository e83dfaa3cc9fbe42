#pragma once
// The one-entry, per-thread memo of the equicoordinate normal quantile: a
// search over sample sizes asks for the same critical value many times in a
// row, and each repeat costs one key comparison.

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

// Replaces this thread's entry with (key, quantile).
void store(std::vector<std::uint64_t> key, double quantile);

}  // namespace sorvelt::dist::equicoordinate_memo
