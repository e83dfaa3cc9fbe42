#include "core/numeric/sim/chacha.hpp"

#include <cstring>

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

// The words i0..i7 of eight blocks, one vector per word, as the blocks'
// words i0..i7 one after the other: an 8 × 8 transpose by three rounds of
// shuffles within vectors instead of 64 single-word stores.
[[gnu::always_inline]] inline void store_transposed(const Lanes* rows, std::uint32_t* out) {
    Lanes t[8];
    for (int k = 0; k < 4; ++k) {
        t[2 * k] = __builtin_shufflevector(rows[2 * k], rows[2 * k + 1], 0, 8, 1, 9, 4, 12, 5, 13);
        t[2 * k + 1] =
            __builtin_shufflevector(rows[2 * k], rows[2 * k + 1], 2, 10, 3, 11, 6, 14, 7, 15);
    }
    Lanes u[8];
    for (int k = 0; k < 2; ++k) {
        const Lanes* a = t + 4 * k;
        u[4 * k] = __builtin_shufflevector(a[0], a[2], 0, 1, 8, 9, 4, 5, 12, 13);
        u[4 * k + 1] = __builtin_shufflevector(a[0], a[2], 2, 3, 10, 11, 6, 7, 14, 15);
        u[4 * k + 2] = __builtin_shufflevector(a[1], a[3], 0, 1, 8, 9, 4, 5, 12, 13);
        u[4 * k + 3] = __builtin_shufflevector(a[1], a[3], 2, 3, 10, 11, 6, 7, 14, 15);
    }
    // u[j] holds word 0..3 (j < 4) or 4..7 of blocks j and j + 4.
    for (int j = 0; j < 4; ++j) {
        const Lanes low = __builtin_shufflevector(u[j], u[j + 4], 0, 1, 2, 3, 8, 9, 10, 11);
        const Lanes high = __builtin_shufflevector(u[j], u[j + 4], 4, 5, 6, 7, 12, 13, 14, 15);
        std::memcpy(out + 16 * j, &low, sizeof low);
        std::memcpy(out + 16 * (j + 4), &high, sizeof high);
    }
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
    for (std::size_t i = 0; i < 16; ++i)
        x[i] += start[i];
    store_transposed(x, output.data());
    store_transposed(x + 8, output.data() + 8);
}

}  // namespace sorvelt::sim
