#pragma once
// Tests on eight bytes at a time, for scans that skip long runs of ordinary
// text before looking at single bytes. Each test is exact about whether the
// word holds such a byte (the classic zero-byte test), not about where.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace sorvelt::byte_words {

inline constexpr std::uint64_t ones = 0x0101010101010101;
inline constexpr std::uint64_t highs = 0x8080808080808080;

// Whether one of the word's bytes is `byte`.
inline bool holds(std::uint64_t word, unsigned char byte) {
    const std::uint64_t x = word ^ (ones * byte);
    return ((x - ones) & ~x & highs) != 0;
}

// Whether one of the word's bytes is below `bound`, at most 0x80.
inline bool holds_below(std::uint64_t word, unsigned char bound) {
    return ((word - ones * bound) & ~word & highs) != 0;
}

// The position, from i, of the first whole word of text for which `stop`
// holds, or of the bytes left after the last whole word.
template <class Stop>
std::size_t skip_words(std::string_view text, std::size_t i, Stop stop) {
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if (stop(word)) break;
    }
    return i;
}

}  // namespace sorvelt::byte_words
