/*
 * Passes sentences to non_finite_word and overlong_number and compares the piece of text each
 * hands back with the one expected. A row without an expected piece is a text that must go
 * unreported, so the tables pin both what is caught and what must be left alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/i18n/shown_numbers.hpp"

namespace sorvelt::i18n {
namespace {

struct Case {
    std::string_view text;
    std::optional<std::string_view> found;
};

TEST(ShownNumbers, NonFiniteWordsStandingAlone) {
    const Case cases[] = {
        {"to detect a hazard ratio of inf", "inf"},
        {"(I² inf)", "inf"},
        {"\u03b6 = -inf", "-inf"},
        {"a variance inflation of NaN.", "NaN"},
        {"nan", "nan"},
        {"+Inf or so", "+Inf"},
        {"groups make inf pairwise comparisons", "inf"},
        {"une valeur de -inf\u202F%", "-inf"},
        {"\u2212inf et NaN\u202F%", "inf"},
        {"NaN, puis -Inf", "NaN"},
        {"inflation, infection, Nancy, nano, inférieur, infinite, tends to infinity", std::nullopt},
        {"inf2, nan_count, x_inf, 2inf", std::nullopt},
        {"from 0 to \u221e", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(non_finite_word(c.text), c.found) << c.text;
}

TEST(ShownNumbers, DigitsBeyondWhatADoubleHolds) {
    const std::string zeros(300, '0');
    const std::string tiny = "a level of 0." + zeros + "1 leaves";
    const Case cases[] = {
        {"a type II error of 0.19999999999999996", std::nullopt},
        {"value 179769313486231570814527423731704356798070567525844996598917476803157260780028538"
         " is too large",
         "179769313486231570814527423731704356798070567525844996598917476803157260780028538"},
        {"100000000000000000000 participants", "100000000000000000000"},
        {"10000000000000000 participants", std::nullopt},
        {"12345678901234567.5", "12345678901234567.5"},
        {"1.7976931348623157e308 and 5e-324", std::nullopt},
        {"0.000000001 and 0.0000000001", "0.0000000001"},
        {"1\u202F234\u202F567,25 et 0,05", std::nullopt},
        {"9\u202F223\u202F372\u202F036\u202F854\u202F775\u202F807", "9\u202F223\u202F372\u202F036\u202F854\u202F775\u202F807"},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", std::nullopt},
        {"seeds 20260915 and 000000000000000000000012", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(overlong_number(c.text), c.found) << c.text;
    // This expected text is built at run time; stored in a Case, its view would outlive the
    // temporary string.
    EXPECT_EQ(overlong_number(tiny), "0." + zeros + "1");
}

}  // namespace
}  // namespace sorvelt::i18n
