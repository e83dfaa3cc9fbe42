#pragma once
// The quantiles a thread computed last, by the bit patterns of their
// arguments: a size search, a curve or a grid asks for the critical value of
// one level at the same degrees of freedom again and again, and each repeat
// then costs a hash and a comparison instead of a root search. Direct mapped
// (256 slots): a new key replaces whatever its slot held. Keys are compared
// bit for bit, so a hit is the very double a fresh computation gives.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace sorvelt::dist {

template <std::size_t Arguments>
class QuantileMemo {
public:
    using Key = std::array<double, Arguments>;

    const double* find(const Key& key) const {
        const Slot& slot = slots_[index(key)];
        if (slot.filled && slot.key == bits(key)) return &slot.quantile;
        return nullptr;
    }

    void store(const Key& key, double quantile) {
        slots_[index(key)] = {bits(key), quantile, true};
    }

private:
    static constexpr std::size_t size = 256;
    using Bits = std::array<std::uint64_t, Arguments>;

    struct Slot {
        Bits key{};
        double quantile = 0.0;
        bool filled = false;
    };

    static Bits bits(const Key& key) {
        Bits out{};
        for (std::size_t i = 0; i < Arguments; ++i) out[i] = std::bit_cast<std::uint64_t>(key[i]);
        return out;
    }

    static std::size_t index(const Key& key) {
        std::uint64_t h = 0;
        for (const double x : key) h = (h ^ std::bit_cast<std::uint64_t>(x)) * 0x9E3779B97F4A7C15u;
        h ^= h >> 31;
        h *= 0xBF58476D1CE4E5B9u;
        h ^= h >> 29;
        return static_cast<std::size_t>(h % size);
    }

    std::array<Slot, size> slots_{};
};

}  // namespace sorvelt::dist
