/*
 * Tests the UTF-8 checker, the repair of malformed bytes and the naming of control characters. The
 * checker is run over the encoding of every scalar value and over hand-made malformed sequences;
 * the other two functions are compared with exact expected texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/base/utf8.hpp"

namespace sorvelt {
namespace {

TEST(Utf8, EveryScalarValueEncodedIsValid) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates are not scalar values: append_utf8 would write three bytes for one, and
        // is_valid_utf8 refuses those bytes.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        // The leading letter makes the checker step from one character to the next before it meets
        // the one under test.
        std::string text = "a";
        append_utf8(text, c);
        // ASSERT ends the test at the first failure, so a broken checker does not print a million
        // messages.
        ASSERT_TRUE(is_valid_utf8(text)) << std::hex << static_cast<unsigned>(c);
    }
}

TEST(Utf8, RefusesMalformedSequences) {
    const struct {
        const char* bytes;
        const char* what;
    } bad[] = {
        {"\x80", "a lone continuation byte"},
        {"\xc3", "a sequence cut short at the end"},
        {"\xc3(", "a lead byte without its continuation"},
        {"\xc0\xaf", "an overlong two-byte slash"},
        {"\xe0\x80\xaf", "an overlong three-byte slash"},
        {"\xf0\x80\x80\xaf", "an overlong four-byte slash"},
        {"\xed\xa0\x80", "a surrogate"},
        {"\xf4\x90\x80\x80", "beyond U+10FFFF"},
        {"\xf5\x80\x80\x80", "a lead byte that no form uses"},
        {"\xff", "the byte FF"},
        {"ok\xe2\x82", "a three-byte sequence cut short"},
    };
    for (const auto& b : bad) EXPECT_FALSE(is_valid_utf8(b.bytes)) << b.what;
    EXPECT_TRUE(is_valid_utf8(""));
    // The length 10 counts the zero byte, which is a valid one-byte character and must not end the
    // check.
    EXPECT_TRUE(is_valid_utf8(std::string("nul\0inside", 10)));
}

// Replacement goes byte by byte: the cut-short E2 82 before "(" gives two replacement characters,
// not one, and the "(" survives.
TEST(Utf8, EachByteThatBeginsNoCharacterBecomesTheReplacementCharacter) {
    const struct {
        const char* bytes;
        const char* valid;
    } cases[] = {
        {"caf\xc3\xa9", "caf\u00e9"},
        {"caf\xe9", "caf\uFFFD"},
        {"\xe2\x82(", "\uFFFD\uFFFD("},
        {"\xc0\xaf.md", "\uFFFD\uFFFD.md"},
        {"\xf0\x9f\x93\x84 \xff", "\U0001F4C4 \uFFFD"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_valid_utf8(c.bytes), c.valid) << c.bytes;
        EXPECT_TRUE(is_valid_utf8(to_valid_utf8(c.bytes)));
    }
}

TEST(Utf8, ControlCharactersAreWrittenByTheirNamesAndOtherTextAsItIs) {
    // The length 20 covers the zero byte near the start. The last three bytes are U+202F, whose
    // byte 80 is a continuation here and must not be taken for a C1 control.
    EXPECT_EQ(with_controls_named(std::string("a\0b\tc\x1b[2J\x7f caf\xc3\xa9 \xe2\x80\xaf", 20)),
              "aU+0000bU+0009cU+001B[2JU+007F caf\u00e9 \u202F");
    // The C1 controls in their UTF-8 form, the one-character CSI among them;
    // the characters just past them stay.
    EXPECT_EQ(with_controls_named("\u0080x\u009b31m\u009f\u00a0\u00c2"), "U+0080xU+009B31mU+009F\u00a0\u00c2");
    EXPECT_EQ(with_controls_named(""), "");
}

}  // namespace
}  // namespace sorvelt
