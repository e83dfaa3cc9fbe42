#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/base/non_finite_count.hpp"
#include "core/i18n/arg.hpp"
#include "core/i18n/format_num.hpp"
#include "core/json/number_text.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::engine {
namespace {

TEST(FormatNum, EnglishForms) {
    struct Case {
        double x;
        std::string_view text;
    };
    const Case cases[] = {
        {0.5, "0.5"},
        {0.05, "0.05"},
        {2.125, "2.125"},
        // A number that is not zero never reads as zero.
        {1e-7, "1e-7"},
        {-1e-7, "-1e-7"},
        {1e-12, "1e-12"},
        {2.5e-10, "2.5e-10"},
        {1.23456789e-9, "1.23457e-9"},
        {5e-324, "5e-324"},
        {-1.0000001e-7, "-1e-7"},
        {-0.0, "0"},
        {0.0, "0"},
        {12.0000000004, "12"},
        {2.0000000001, "2"},
        {0.9999999995, "1"},  // within 1e-9 of the whole number above
        {-7.9999999996, "-8"},
        {-3.0, "-3"},
        {2.5, "2.5"},
        {-2.5, "-2.5"},
        {1234.5, "1234.5"},
        {1.23456789, "1.234568"},
        {0.0078125, "0.007812"},  // exact ties at the sixth decimal go to the even digit
        {0.0234375, "0.023438"},
        {2.0000005, "2.000001"},  // the double lies just above the tie
        {0.1234565, "0.123456"},  // and this one just below
        {5e-7, "5e-7"},
        // Below 1e-4 a number keeps three significant digits, where six
        // decimals would keep one or two.
        {5.1e-7, "0.00000051"},
        {1.04e-5, "0.0000104"},
        {-0.000012345, "-0.0000123"},
        {0.00009999999, "0.0001"},
        {0.0001, "0.0001"},
        {0.00012345, "0.000123"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1000000000000000"},
        {1.5e15, "1500000000000000"},
        // A whole part of more than eleven digits takes fewer decimals, so
        // that at most 17 digits are written; from 1e16 up the digits a
        // double holds give way to six and a power of ten.
        {123456789012.3456, "123456789012.3456"},
        {-12345678901234.567, "-12345678901234.566"},
        {1000000000000000.125, "1000000000000000.1"},
        {9999999999999998.0, "9999999999999998"},
        {1e16, "1e16"},
        {-1e20, "-1e20"},
        {1.2345678e20, "1.23457e20"},
        {std::numeric_limits<double>::max(), "1.79769e308"},
        {-std::numeric_limits<double>::max(), "-1.79769e308"},
        {12.000001, "12.000001"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_num_en(c.x), c.text) << c.text;
    }
}

// Six decimals rounded from the exact binary value, as the C library's
// printf writes them, with trailing zeros and point removed: the reference
// for numbers that are not whole and not too small for six decimals.
std::string printf_six_decimals(double x) {
    char text[400];
    std::snprintf(text, sizeof text, "%.6f", x);
    std::string out(text);
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') out.pop_back();
    return out;
}

TEST(FormatNum, SixDecimalsAsPrintfRoundsThemOnEveryScale) {
    std::mt19937_64 bits(20261228);
    std::vector<double> xs;
    // Short decimals (the usual inputs) and their neighbours, ties at the
    // sixth decimal, and doubles of every magnitude from 1e-6 to 1e20,
    // around 2^33 especially.
    for (int k = 1; k < 20000; ++k) {
        const double decimal = static_cast<double>(k) / (k % 3 == 0   ? 1000.0
                                                         : k % 3 == 1 ? 40.0
                                                                      : 1e6);
        xs.insert(xs.end(), {decimal, std::nextafter(decimal, 0.0), std::nextafter(decimal, 1e300),
                             -decimal, decimal + 0.0000005, (k + 0.5) * 1e-6});
    }
    std::uniform_real_distribution<double> exponent(-6, 20);
    std::uniform_real_distribution<double> near_2_33(-2e-3, 2e-3);
    for (int k = 0; k < 200000; ++k) {
        xs.push_back(std::pow(10.0, exponent(bits)) * (k % 2 ? 1 : -1));
        xs.push_back(std::ldexp(1.0 + near_2_33(bits), 33));
    }
    for (const double x : xs) {
        if (std::fabs(x - std::round(x)) < 1e-9 && std::fabs(x) < 1e15) continue;
        if (std::fabs(x) < 1e-4 || std::fabs(x) >= 1e16) continue;
        // A whole part of d > 11 digits leaves 17 − d decimals.
        int decimals = 6;
        for (double bound = 1e11; std::fabs(x) >= bound; bound *= 10) --decimals;
        std::string expected = printf_six_decimals(x);
        if (decimals < 6) {
            char text[400];
            std::snprintf(text, sizeof text, "%.*f", decimals, x);
            expected = text;
            if (expected.find('.') != std::string::npos) expected.erase(expected.find_last_not_of('0') + 1);
            if (expected.back() == '.') expected.pop_back();
        }
        ASSERT_EQ(format_num_en(x), expected) << std::hexfloat << x;
    }
}

// From the smallest number six decimals do not show as zero up to 1e-4:
// three significant digits, as printf rounds them.
TEST(FormatNum, ThreeSignificantDigitsBelowOneTenThousandthAsPrintfRoundsThem) {
    std::mt19937_64 bits(20261229);
    std::uniform_real_distribution<double> exponent(std::log10(5.1e-7), -4);
    for (int k = 0; k < 100000; ++k) {
        const double x = std::pow(10.0, exponent(bits)) * (k % 2 ? 1 : -1);
        const int decimals = 2 - static_cast<int>(std::floor(std::log10(std::fabs(x))));
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, x);
        std::string expected = text;
        expected.erase(expected.find_last_not_of('0') + 1);
        if (expected.back() == '.') expected.pop_back();
        ASSERT_EQ(format_num_en(x), expected) << std::hexfloat << x;
    }
}

TEST(FormatNum, FollowsTheThreadLanguage) {
    const std::string g = "\u202F";
    EXPECT_EQ(format_num(1234.5), "1234.5");
    // A text writes a negative number with the minus sign; the English form
    // that ids are made of keeps the hyphen-minus.
    EXPECT_EQ(format_num(-2.5), "\u22122.5");
    EXPECT_EQ(format_num(-1e-7), "\u22121e-7");
    EXPECT_EQ(format_num(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(format_num_en(-2.5), "-2.5");
    auto french = i18n::scope(i18n::Lang::Fr);
    struct Case {
        double x;
        std::string text;
    };
    const Case cases[] = {
        {1234.5, "1" + g + "234,5"},
        {0.05, "0,05"},
        {123.0, "123"},
        {12345.0, "12" + g + "345"},
        {-2.5, "\u22122,5"},
        {-1e-7, "\u22121e-7"},
        {2.5e-10, "2,5e-10"},
        {1.04e-5, "0,0000104"},
        {std::numeric_limits<double>::min(), "2,22507e-308"},
        {1e15, "1" + g + "000" + g + "000" + g + "000" + g + "000" + g + "000"},
        {1e20, "1e20"},
        {-std::numeric_limits<double>::max(), "\u22121,79769e308"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_num(c.x), c.text) << c.text;
    }
}

// The engine checks an answer's texts for a number that is not finite only
// when one of the number texts wrote such a number while it was made.
TEST(FormatNum, CountsTheNumbersThatAreNotFiniteItWrites) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::uint64_t before = non_finite_numbers_written();
    (void)format_num_en(1e308);
    (void)i18n::Arg::real(-0.0).render(i18n::Lang::Fr);
    EXPECT_EQ(non_finite_numbers_written(), before);
    (void)format_num_en(-inf);
    (void)i18n::Arg::real(std::nan("")).render(i18n::Lang::En);
    (void)i18n::Arg::fixed(inf, 2).render(i18n::Lang::Fr);
    (void)json::shortest_positional(inf);
    EXPECT_EQ(non_finite_numbers_written(), before + 4);
}

}  // namespace
}  // namespace sorvelt::engine
