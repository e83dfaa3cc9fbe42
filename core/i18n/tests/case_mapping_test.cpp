// Lower-casing of whole texts and the Uppercase property, against the
// mappings of Python 3.11.2's str.lower() and str.isupper() (Unicode 14)
// applied one character at a time.

#include <gtest/gtest.h>

#include <string>

#include "core/i18n/case_mapping.hpp"

namespace sorvelt::i18n {
namespace {

TEST(CaseMapping, LowerCaseMapsEveryCharacter) {
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    const Case cases[] = {
        {"Dropout Rate", "dropout rate"},
        {"\u00c9CHEC", "\u00e9chec"},
        // One character that lower-cases to two: I with a dot above.
        {"\u0130stanbul", "i\u0307stanbul"},
        // Every sigma alone: no final-sigma rule.
        {"\u03a3\u0391\u03a3", "\u03c3\u03b1\u03c3"},
        {"\U00010400x", "\U00010428x"},
        {"\u1c90b", "\u10d0b"},
        // A title-case digraph and number forms.
        {"\u01c5ak", "\u01c6ak"},
        {"\u2160 \u24b6", "\u2170 \u24d0"},
        {"", ""},
        // Ill-formed bytes pass through untouched, around mapped letters.
        {"A\xc3Z\xff", "a\xc3z\xff"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lower_case(c.text), c.expected) << c.text;
}

TEST(CaseMapping, UppercasePropertyIncludesOtherUppercaseButNotTitleCase) {
    for (char32_t c : {U'A', U'Z', U'\u00c9', U'\u03a9', U'\u0416', U'\u2160', U'\u24b6',
                       U'\U00010400', U'\u1c90'})
        EXPECT_TRUE(is_upper_case(c)) << static_cast<unsigned>(c);
    for (char32_t c : {U'a', U'1', U' ', U'\u00e9', U'\u01c5', U'\u00df', U'\u4e2d', U'@', U'[',
                       U'\u00bf'})
        EXPECT_FALSE(is_upper_case(c)) << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace sorvelt::i18n
