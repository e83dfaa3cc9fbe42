#pragma once
// SplitMix64 (Steele, Lea and Flood; Vigna's reference splitmix64.c): the
// generator that turns a 64-bit seed into the key of a random stream.

#include <cstdint>

namespace sorvelt::sim {

// Advances the state and returns its next output.
constexpr std::uint64_t splitmix64_next(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace sorvelt::sim
