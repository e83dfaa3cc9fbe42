#pragma once
// The ChaCha block function (Bernstein, 2008): 16 words of input (constants,
// 256-bit key, block counter and nonce) mixed by `rounds` rounds and added to
// the input. The same core serves ChaCha20 as published in RFC 7539 and the
// 12-round variant the random streams use.
//
// Eight consecutive blocks are made at once, one per lane of 256-bit vectors
// (AVX2 where the processor has it, two 128-bit halves otherwise), for a
// fraction of the cost of one block at a time.

#include <array>
#include <cstddef>
#include <cstdint>

namespace sorvelt::sim {

using ChachaState = std::array<std::uint32_t, 16>;

inline constexpr std::size_t chacha_batch = 8;
using ChachaBlocks = std::array<std::uint32_t, 16 * chacha_batch>;

// The first four words of every input: "expand 32-byte k".
inline constexpr std::array<std::uint32_t, 4> chacha_constants = {0x61707865, 0x3320646e,
                                                                  0x79622d32, 0x6b206574};

// The keystream blocks of the input with its 64-bit block counter (words 12
// and 13, low first) at c, c + 1, …, c + 7, one after the other;
// `rounds` (an even count) column and diagonal rounds each. The input itself
// is not advanced.
void chacha_blocks(const ChachaState& input, ChachaBlocks& output, int rounds);

}  // namespace sorvelt::sim
