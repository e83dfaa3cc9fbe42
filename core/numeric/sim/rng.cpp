/*
 * Keys a ChaCha state from the seed and turns its keystream, refilled eight blocks at a time, into
 * normal and exponential draws by inversion.
 */
#include "core/numeric/sim/rng.hpp"

#include <cmath>

#include "core/numeric/dist/normal.hpp"
#include "core/numeric/sim/splitmix64.hpp"

namespace sorvelt::sim {

Rng::Rng(std::uint64_t seed, std::uint64_t stream) {
    for (int i = 0; i < 4; ++i)
        input_[i] = chacha_constants[i];
    // Key words are the little-endian halves of the four outputs, in order.
    std::uint64_t state = seed;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t key = splitmix64_next(state);
        input_[4 + 2 * i] = static_cast<std::uint32_t>(key);
        input_[5 + 2 * i] = static_cast<std::uint32_t>(key >> 32);
    }
    input_[12] = 0;
    input_[13] = 0;
    input_[14] = static_cast<std::uint32_t>(stream);
    input_[15] = static_cast<std::uint32_t>(stream >> 32);
}

void Rng::refill() {
    chacha_blocks(input_, blocks_, 12);
    // Both words are joined before adding so that a carry reaches the high one: from low
    // 0xfffffff8 and high 0, adding 8 gives low 0 and high 1.
    const std::uint64_t counter = (input_[12] | (std::uint64_t{input_[13]} << 32)) + chacha_batch;
    input_[12] = static_cast<std::uint32_t>(counter);
    input_[13] = static_cast<std::uint32_t>(counter >> 32);
    position_ = 0;
}

double Rng::normal() {
    return dist::norm_quantile(uniform());
}

void Rng::normals(std::span<double> out) {
    for (double& u : out)
        u = uniform();
    dist::norm_quantile_in_place(out);
}

double Rng::exponential(double rate) {
    // uniform() never gives 0 or 1, so the logarithm is finite and negative, and a positive rate
    // gives a positive draw.
    return -std::log(uniform()) / rate;
}

}  // namespace sorvelt::sim
