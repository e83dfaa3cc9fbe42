#pragma once
// The ChaCha block function (Bernstein, 2008): 16 words of input (constants,
// 256-bit key, block counter and nonce) mixed by `rounds` rounds and added to
// the input. The same core serves ChaCha20 as published in RFC 7539 and the
// 12-round variant the random streams use.

#include <array>
#include <cstdint>

namespace sorvelt::sim {

using ChachaState = std::array<std::uint32_t, 16>;

// The first four words of every input: "expand 32-byte k".
inline constexpr std::array<std::uint32_t, 4> chacha_constants = {0x61707865, 0x3320646e,
                                                                  0x79622d32, 0x6b206574};

// One block of keystream: `rounds` (an even count) column and diagonal
// rounds over a copy of the input, then the input added word by word.
void chacha_block(const ChachaState& input, ChachaState& output, int rounds);

}  // namespace sorvelt::sim
