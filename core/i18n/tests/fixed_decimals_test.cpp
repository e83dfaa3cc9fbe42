// Fixed decimals from the exact binary value, against the C library's printf
// over every scale and every count of decimals the messages use.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/i18n/fixed_decimals.hpp"

namespace sorvelt::i18n {
namespace {

// The 400 bytes hold any finite double, at most 309 digits before the point plus a sign, the point
// and the terminator, and the decimals come on top. The count must be zero or more, as it is cast
// to an unsigned size.
std::string printf_fixed(double x, int decimals) {
    std::vector<char> text(400 + static_cast<std::size_t>(decimals));
    std::snprintf(text.data(), text.size(), "%.*f", decimals, x);
    return text.data();
}

TEST(FixedDecimals, WrittenAsPrintfWritesThem) {
    struct Case {
        double x;
        int decimals;
        std::string_view text;
    };
    const Case cases[] = {
        {80.1459557922255, 1, "80.1"},
        {0.0078125, 6, "0.007812"},  // an exact tie goes to the even digit
        {0.0234375, 6, "0.023438"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {-0.01, 1, "-0.0"},
        {-0.0, 2, "-0.00"},
        {0.0, 0, "0"},
        {5e-324, 17, "0.00000000000000000"},
        {9007199254740991.0, 2, "9007199254740991.00"},
        {9007199254740992.0, 1, "9007199254740992.0"},
        {1e300, 0, std::string_view{}},
    };
    for (const Case& c : cases) {
        // An empty text takes the expectation from printf: 1e300 has 301 digits.
        const std::string expected =
            c.text.empty() ? printf_fixed(c.x, c.decimals) : std::string(c.text);
        EXPECT_EQ(fixed_decimals(c.x, c.decimals), expected) << c.x << " " << c.decimals;
    }
    // C allows printf "inf" or "infinity", so the spelling is fixed by literals here.
    EXPECT_EQ(fixed_decimals(std::numeric_limits<double>::infinity(), 2), "inf");
    EXPECT_EQ(fixed_decimals(std::numeric_limits<double>::quiet_NaN(), 2), "nan");
    EXPECT_EQ(fixed_decimals(0.125, 30), printf_fixed(0.125, 30));
}

TEST(FixedDecimals, AgreesWithPrintfOnEveryScaleAndCountOfDecimals) {
    // The constant seed repeats the same draws on each run with the same standard library.
    std::mt19937_64 bits(20261228);
    std::uniform_real_distribution<double> exponent(-20, 17);
    std::uniform_int_distribution<int> decimals(0, 17);
    std::uniform_int_distribution<std::uint64_t> any_bits;
    for (int k = 0; k < 300000; ++k) {
        // Magnitudes run from 1e-20 to 1e17, negative for even k.
        const double scaled = std::pow(10.0, exponent(bits)) * (k % 2 ? 1 : -1);
        const int d = decimals(bits);
        ASSERT_EQ(fixed_decimals(scaled, d), printf_fixed(scaled, d)) << std::hexfloat << scaled;
        // Ties and near-ties: short decimals and halves of the last digit.
        const double tie = (static_cast<double>(k) + 0.5) / std::pow(10.0, k % 7);
        // With k = 7 the value is 7.5 at no decimals, an exact tie; with k = 9 it is 0.095 at two,
        // which binary can only approximate.
        ASSERT_EQ(fixed_decimals(tie, k % 7), printf_fixed(tie, k % 7)) << std::hexfloat << tie;
        const auto any = std::bit_cast<double>(any_bits(bits));
        // Random bits also give NaN, infinities and huge values, which are skipped; subnormals
        // stay in.
        if (std::isfinite(any) && std::fabs(any) < 1e30) {
            ASSERT_EQ(fixed_decimals(any, d), printf_fixed(any, d)) << std::hexfloat << any;
        }
    }
}

}  // namespace
}  // namespace sorvelt::i18n
