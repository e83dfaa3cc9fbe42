#pragma once
// The random stream of one Monte Carlo replicate: ChaCha with 12 rounds,
// keyed by the first four SplitMix64 outputs of the seed (each as 8
// little-endian bytes), with a zero nonce and the replicate's index as the
// 64-bit stream number in the last two state words, after the 64-bit block
// counter (the original ChaCha layout). The draws of a stream depend on the
// seed and the stream number only, never on the thread that makes them.
//
// Construction costs four SplitMix64 steps and no allocation; the first eight
// blocks are made at the first draw.

#include <cstdint>
#include <span>

#include "core/numeric/sim/chacha.hpp"

namespace sorvelt::sim {

class Rng {
public:
    Rng(std::uint64_t seed, std::uint64_t stream);

    // The next two 32-bit keystream words, the first as the low half; words
    // are taken in keystream order across block boundaries.
    std::uint64_t next_u64() {
        const std::uint64_t low = next_word();
        const std::uint64_t high = next_word();
        return low | (high << 32);
    }

    // (k + 0.5)·2⁻⁵³ for the top 53 bits k of a 64-bit draw: strictly inside
    // (0, 1), from 2⁻⁵⁴ up to 1 − 2⁻⁵³. For the top k the sum rounds to 2⁵³,
    // which would give exactly 1; that one value is brought just below 1.
    static double unit_interval(std::uint64_t draw) {
        const double u = (static_cast<double>(draw >> 11) + 0.5) * 0x1p-53;
        return u < 1 ? u : 0x1.fffffffffffffp-1;
    }

    // One uniform draw in (0, 1).
    double uniform() { return unit_interval(next_u64()); }

    // A standard normal by inversion: norm_quantile of one uniform draw.
    double normal();

    // As many normals as out holds, the same as that many calls of normal()
    // in turn: the uniforms are drawn first, then inverted together.
    void normals(std::span<double> out);

    // −ln(u)/rate for one uniform draw u.
    double exponential(double rate);

private:
    std::uint32_t next_word() {
        if (position_ == 16 * chacha_batch) refill();
        return blocks_[position_++];
    }
    void refill();

    ChachaState input_;
    ChachaBlocks blocks_;
    std::size_t position_ = 16 * chacha_batch;
};

}  // namespace sorvelt::sim
