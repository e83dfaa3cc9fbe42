#include "core/i18n/fixed_decimals.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace sorvelt::i18n {
namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t powers_of_ten[18] = {1,
                                             10,
                                             100,
                                             1000,
                                             10000,
                                             100000,
                                             1000000,
                                             10000000,
                                             100000000,
                                             1000000000,
                                             10000000000,
                                             100000000000,
                                             1000000000000,
                                             10000000000000,
                                             100000000000000,
                                             1000000000000000,
                                             10000000000000000,
                                             100000000000000000};

// x·10^decimals rounded to a whole number, ties to even, for |x| < 2^53 and
// at most 17 decimals: x is m·2^−s with m < 2^53 and 10^17 < 2^57, so
// m·10^decimals < 2^110 is exact in 128 bits, and the division by 2^s is a
// shift whose remainder decides the rounding.
Wide scaled_and_rounded(double magnitude, int decimals) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    // magnitude = m·2^−shift; a subnormal has no implicit leading bit.
    const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int shift = biased == 0 ? 1074 : 1075 - biased;  // at least 0, as magnitude < 2^53
    const Wide scaled = Wide{m} * powers_of_ten[decimals];
    if (shift == 0) return scaled;
    if (shift > 111) return 0;  // below half of one unit of the last decimal
    const Wide whole = scaled >> shift;
    const Wide remainder = scaled - (whole << shift);
    const Wide half = Wide{1} << (shift - 1);
    return remainder > half || (remainder == half && (whole & 1) != 0) ? whole + 1 : whole;
}

// Writes the decimal digits of n backwards from `end`; returns their start.
char* digits_before(char* end, Wide n) {
    // Beyond 64 bits (sizes near 2^53 with many decimals), 19 digits at a
    // time through one 128-bit division each.
    constexpr std::uint64_t nineteen_digits = 10000000000000000000u;
    while (n > ~std::uint64_t{0}) {
        auto low = static_cast<std::uint64_t>(n % nineteen_digits);
        n /= nineteen_digits;
        for (int i = 0; i < 19; ++i, low /= 10)
            *--end = static_cast<char>('0' + low % 10);
    }
    auto rest = static_cast<std::uint64_t>(n);
    do {
        *--end = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    return end;
}

}  // namespace

std::uint64_t decimal_units(double magnitude, int decimals) {
    return static_cast<std::uint64_t>(scaled_and_rounded(magnitude, decimals));
}

std::string fixed_decimals(double x, int decimals) {
    if (!std::isfinite(x) || std::fabs(x) >= 0x1p53 || decimals < 0 || decimals > 17) {
        // The largest double has 309 integer digits; the margin holds the
        // sign and the point.
        std::string out(static_cast<std::size_t>(decimals > 0 ? decimals : 0) + 320, '\0');
        const auto result = std::to_chars(out.data(), out.data() + out.size(), x,
                                          std::chars_format::fixed, decimals);
        out.resize(static_cast<std::size_t>(result.ptr - out.data()));
        return out;
    }
    // At most 34 digits (2^110 < 10^34), at least one before the point.
    char digits[40];
    char* const end = digits + sizeof digits;
    char* first = digits_before(end, scaled_and_rounded(std::fabs(x), decimals));
    while (end - first < decimals + 1)
        *--first = '0';
    const char* point = end - decimals;
    char text[48];
    char* out = text;
    if (std::signbit(x)) *out++ = '-';
    for (const char* d = first; d < point; ++d)
        *out++ = *d;
    if (decimals > 0) {
        *out++ = '.';
        for (const char* d = point; d < end; ++d)
            *out++ = *d;
    }
    return std::string(text, out);
}

}  // namespace sorvelt::i18n
