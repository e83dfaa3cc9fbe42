/*
 * Pins two ways of writing a double: number_form, which gives a finite value a fraction or an
 * exponent, and shortest_positional, which spells out every place. Fixed tables cover the layout
 * limits, signed zero and the values that are not finite. Two sweeps then cover many magnitudes,
 * one reading the text back with strtod, the other comparing it with std::to_chars.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/json/number_text.hpp"

namespace sorvelt::json {
namespace {

struct Case {
    double value;
    const char* form;
};

TEST(NumberForm, WritesShortestDigitsInTheFixedLayout) {
    // The layout turns on magnitude: 1e-5 and 1e15 are positional, while 1e-6 and 1e16 take an
    // exponent, whose plus sign is written in this form.
    const Case cases[] = {
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {3.0, "3.0"},
        {120.0, "120.0"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {12.5, "12.5"},
        {0.05, "0.05"},
        {1e-5, "0.00001"},
        {1e15, "1000000000000000.0"},
        {1e16, "1e+16"},
        {1.5e-7, "1.5e-7"},
        {2.5e100, "2.5e+100"},
        {5e-324, "5e-324"},
        {1e-6, "1e-6"},
        {DBL_MAX, "1.7976931348623157e+308"},
        {-2.5, "-2.5"},
        {-1e20, "-1e+20"},
        {123456789012345.6, "123456789012345.6"},
        {1234567890123456.0, "1234567890123456.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(number_form(c.value), c.form) << c.form;
}

TEST(NumberForm, NonFiniteIsNull) {
    EXPECT_EQ(number_form(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(number_form(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(number_form(-std::numeric_limits<double>::infinity()), "null");
}

TEST(ShortestPositional, NeverUsesAnExponent) {
    const Case cases[] = {
        {3.0, "3"},     {1e-7, "0.0000001"}, {1e20, "100000000000000000000"},
        {0.0, "0"},     {-0.0, "-0"},  {-0.25, "-0.25"},    {12.5, "12.5"},
        {0.1, "0.1"},   {2.5e-10, "0.00000000025"},
    };
    for (const auto& c : cases) EXPECT_EQ(shortest_positional(c.value), c.form) << c.form;
    EXPECT_EQ(shortest_positional(std::nan("")), "NaN");
    EXPECT_EQ(shortest_positional(-INFINITY), "-inf");
}

TEST(NumberForm, ReadsBackExactlyOverManyMagnitudes) {
    // Every written form parses back to the same double.
    double x = 1.2345678901234567e-300;
    // Steps of 3.7 carry x from about 1e-300 to about 1e40 in 600 rounds, through both exponent
    // ranges and the positional one between them.
    for (int i = 0; i < 600; ++i, x *= 3.7) {
        if (!std::isfinite(x)) break;
        const std::string text = number_form(x);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), x) << text;
    }
}

// The shortest digits, whichever way they are found, are the ones Ryu's
// shortest form gives (std::to_chars without a precision): short decimals
// and their neighbours, halves, whole numbers and doubles of every scale.
TEST(ShortestPositional, TheDigitsOfTheShortestRoundTrip) {
    // The fixed seed keeps a failure repeatable.
    std::mt19937_64 bits(20261228);
    std::uniform_real_distribution<double> exponent(-6, 16);
    std::vector<double> xs;
    for (int k = 1; k < 30000; ++k) {
        // The divisor cycles with k: 4 gives 4e-7, 5 gives 0.005, 6 gives 0.75 and 7 stays 7.
        const double decimal = k / (k % 4 == 0   ? 1e7
                                    : k % 4 == 1 ? 1000.0
                                    : k % 4 == 2 ? 8.0
                                                 : 1.0);
        xs.insert(xs.end(),
                  {decimal, -decimal, std::nextafter(decimal, 0.0), std::nextafter(decimal, 1e300),
                   decimal * 1e8, 1e15 - decimal, 0.00001 * k});
        xs.push_back(std::pow(10.0, exponent(bits)));
    }
    for (const double x : xs) {
        // The values lie between about 1e-7 and 1e16, so the fixed form fits easily. to_chars
        // writes no terminator, so the end pointer bounds the string.
        char text[400];
        const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed).ptr;
        ASSERT_EQ(shortest_positional(x), std::string(text, end)) << std::hexfloat << x;
    }
}

}  // namespace
}  // namespace sorvelt::json
