#pragma once
// Iteration caps of the series and continued fractions: a double count
// converted to an unsigned integer by saturate_cast (NaN counting as 0).

#include <cstdint>
#include <limits>

#include "core/base/saturate.hpp"

namespace sorvelt::dist {

inline std::uint64_t saturating_count(double count) {
    return saturate_cast<std::uint64_t>(count);
}

// base + extra without wrapping past the largest count.
inline std::uint64_t saturating_add(std::uint64_t base, std::uint64_t extra) {
    const std::uint64_t sum = base + extra;
    return sum < base ? std::numeric_limits<std::uint64_t>::max() : sum;
}

}  // namespace sorvelt::dist
