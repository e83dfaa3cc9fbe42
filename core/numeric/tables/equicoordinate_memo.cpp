// Per-thread one-entry memo of the equicoordinate normal quantile, keyed by bit patterns.
#include "core/numeric/tables/equicoordinate_memo.hpp"

#include <algorithm>
#include <bit>

namespace sorvelt::dist::equicoordinate_memo {

namespace {

struct Entry {
    std::vector<std::uint64_t> key;
    double quantile = 0.0;
    bool filled = false;
};

Entry& last() {
    thread_local Entry entry;
    return entry;
}

}  // namespace

std::uint64_t key_word(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

std::optional<double> lookup(std::span<const std::uint64_t> key) {
    const Entry& entry = last();
    if (!entry.filled || !std::ranges::equal(entry.key, key)) return std::nullopt;
    return entry.quantile;
}

void store(std::vector<std::uint64_t> key, double quantile) {
    Entry& entry = last();
    entry.key = std::move(key);
    entry.quantile = quantile;
    entry.filled = true;
}

}  // namespace sorvelt::dist::equicoordinate_memo
