#include "core/numeric/sim/chacha.hpp"

namespace sorvelt::sim {
namespace {

// One word of each of the blocks made at once.
typedef std::uint32_t Lanes __attribute__((vector_size(4 * chacha_batch)));

// x ^= y, then x rotated left by c bits (by reference: no vector crosses a
// call boundary, whatever the instruction set of the caller).
[[gnu::always_inline]] inline void mix(Lanes& x, const Lanes& y, int c) {
    x ^= y;
    x = (x << c) | (x >> (32 - c));
}

[[gnu::always_inline]] inline void quarter_round(Lanes& a, Lanes& b, Lanes& c, Lanes& d) {
    a += b;
    mix(d, a, 16);
    c += d;
    mix(b, c, 12);
    a += b;
    mix(d, a, 8);
    c += d;
    mix(b, c, 7);
}

}  // namespace

// In AVX2 vectors, one block per lane, where the processor has them.
#if defined(__x86_64__)
[[gnu::target_clones("avx2", "default")]]
#endif
void chacha_blocks(const ChachaState& input, ChachaBlocks& output, int rounds) {
    Lanes start[16];
    for (std::size_t i = 0; i < 16; ++i)
        start[i] = Lanes{} + input[i];
    const std::uint64_t counter = input[12] | (std::uint64_t{input[13]} << 32);
    for (std::size_t lane = 0; lane < chacha_batch; ++lane) {
        const std::uint64_t c = counter + lane;
        start[12][lane] = static_cast<std::uint32_t>(c);
        start[13][lane] = static_cast<std::uint32_t>(c >> 32);
    }
    Lanes x[16];
    for (std::size_t i = 0; i < 16; ++i)
        x[i] = start[i];
    for (int round = 0; round < rounds; round += 2) {
        quarter_round(x[0], x[4], x[8], x[12]);
        quarter_round(x[1], x[5], x[9], x[13]);
        quarter_round(x[2], x[6], x[10], x[14]);
        quarter_round(x[3], x[7], x[11], x[15]);
        quarter_round(x[0], x[5], x[10], x[15]);
        quarter_round(x[1], x[6], x[11], x[12]);
        quarter_round(x[2], x[7], x[8], x[13]);
        quarter_round(x[3], x[4], x[9], x[14]);
    }
    for (std::size_t i = 0; i < 16; ++i) {
        const Lanes word = x[i] + start[i];
        for (std::size_t lane = 0; lane < chacha_batch; ++lane)
            output[16 * lane + i] = word[lane];
    }
}

}  // namespace sorvelt::sim
