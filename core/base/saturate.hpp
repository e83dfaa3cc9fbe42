#pragma once
// The one conversion of a double to an integer type: truncation towards zero,
// with not-a-number giving 0 and values beyond the type's range giving its
// nearest end. A plain cast of an out-of-range double is undefined behaviour,
// and lengths, caps and sizes typed by a user can be anything (1e12, -3, NaN).

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace sorvelt {

template <std::integral I>
constexpr I saturate_cast(double x) noexcept {
    if (std::isnan(x)) return 0;
    // The largest value as a double is exact or rounded up to a power of two,
    // so anything below it truncates into range.
    constexpr double hi = static_cast<double>(std::numeric_limits<I>::max());
    constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
    if (x >= hi) return std::numeric_limits<I>::max();
    if (x <= lo) return std::numeric_limits<I>::min();
    return static_cast<I>(x);
}

// a + b, or the nearest end of the signed 64-bit range when the sum leaves it.
constexpr std::int64_t saturating_add(std::int64_t a, std::int64_t b) noexcept {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
}

}  // namespace sorvelt
