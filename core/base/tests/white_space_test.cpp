#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/base/utf8.hpp"
#include "core/base/white_space.hpp"

namespace sorvelt {
namespace {

std::string utf8(char32_t c) {
    std::string out;
    append_utf8(out, c);
    return out;
}

// The White_Space property of Unicode 15 (PropList.txt).
const std::set<char32_t> white_space = {
    0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,   0xA0,   0x1680,
    0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
    0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000,
};

TEST(WhiteSpace, EveryCodePointIsBlankExactlyWhenItIsWhiteSpace) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::string text = utf8(c);
        const bool expected = white_space.contains(c);
        ASSERT_EQ(is_blank(text), expected) << std::hex << static_cast<unsigned>(c);
        // A space on either side of a letter goes; the letter stays.
        ASSERT_EQ(trim_white_space(text + "a" + text), expected ? "a" : text + "a" + text)
            << std::hex << static_cast<unsigned>(c);
    }
}

TEST(WhiteSpace, Trimming) {
    struct Case {
        std::string text;
        std::string trimmed;
    };
    const Case cases[] = {
        {"", ""},
        {"  \t\n", ""},
        {" Full analysis set ", "Full analysis set"},
        {"a  b", "a  b"},                    // inner spaces stay
        {"\u3000\u00A0x\u202F\u2029", "x"},  // several kinds in a row
        {"\u200Bx\uFEFF", "\u200Bx\uFEFF"},  // zero-width space and BOM are not White_Space
        {"\x1C"
         "x\x1F",
         "\x1C"
         "x\x1F"},                   // information separators are not either
        {"x\xE2\x80", "x\xE2\x80"},  // a truncated sequence is left alone
        {"\xC2\xA0\xC2", "\xC2"},    // a space before a stray lead byte goes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trim_white_space(c.text), c.trimmed) << c.text;
        EXPECT_EQ(is_blank(c.text), c.trimmed.empty()) << c.text;
    }
}

TEST(WhiteSpace, CollapsingKeepsTheWordsOnOneLine) {
    struct Case {
        std::string text;
        std::string collapsed;
    };
    const Case cases[] = {
        {"", ""},
        {" \n\t ", ""},
        {"one", "one"},
        {"  Julious (2004),\n  Table 3.  ", "Julious (2004), Table 3."},
        {"a\u00A0\u202F b\u2028c", "a b c"},
        {"\u00e9t\u00e9  \u00e0", "\u00e9t\u00e9 \u00e0"},  // letters beyond ASCII stay whole
        {"x\u200By", "x\u200By"},                          // not White_Space
    };
    for (const Case& c : cases)
        EXPECT_EQ(collapse_white_space(c.text), c.collapsed) << c.text;
}

}  // namespace
}  // namespace sorvelt
