// Per-thread one-entry memo of the equicoordinate normal quantile, keyed by bit patterns.
#include "core/numeric/tables/equicoordinate_memo.hpp"

#include <algorithm>
#include <bit>

namespace sorvelt::dist::equicoordinate_memo {

namespace {

struct Slot {
    Entry entry;
    bool filled = false;
};

// Each thread gets its own slot on its first call, so no lock is needed.
Slot& last() {
    thread_local Slot slot;
    return slot;
}

}  // namespace

std::uint64_t key_word(double value) {
    // Comparing bits lets a NaN match itself, which == on doubles would not.
    return std::bit_cast<std::uint64_t>(value);
}

std::optional<double> lookup(std::span<const std::uint64_t> key) {
    const Slot& slot = last();
    // filled matters for an empty key, which would otherwise equal the key of an unused slot.
    if (!slot.filled || !std::ranges::equal(slot.entry.key, key)) return std::nullopt;
    return slot.entry.quantile;
}

// Points into the slot: the next store on this thread overwrites what it shows.
const Entry* last_entry() {
    const Slot& slot = last();
    return slot.filled ? &slot.entry : nullptr;
}

void store(std::vector<std::uint64_t> key, double quantile, double slope) {
    Slot& slot = last();
    slot.entry = Entry{std::move(key), quantile, slope};
    slot.filled = true;
}

}  // namespace sorvelt::dist::equicoordinate_memo
