/*
 * Checks what the report prints for text a user typed: which characters are dropped, which bytes
 * are mended and what is closed at the end. The first test feeds printable_text a table of inputs,
 * and the second sends one dirty string through the Typst, Markdown and XML functions, which must
 * agree on the same printable result.
 */
#include <gtest/gtest.h>

#include <string>

#include "report/markdown.hpp"
#include "report/printable_text.hpp"
#include "report/typst_escape.hpp"
#include "report/xml_text.hpp"

namespace sorvelt::report {
namespace {

TEST(PrintableText, DropsControlsMendsBytesAndClosesWhatIsLeftOpen) {
    struct Case {
        std::string typed;
        std::string printed;
    };
    // The explicit length 8 keeps the NUL inside the second string; a bare literal would end at
    // it. Tab, newline and carriage return are the controls that survive.
    const Case cases[] = {
        {"plain \u00e9t\u00e9", "plain \u00e9t\u00e9"},
        {std::string("nul\0here", 8), "nulhere"},
        {"bell\a vt\v ff\f us\x1f del\x7f", "bell vt ff us del"},
        {"c1\u0085\u009b", "c1"},
        {"tab\tline\nreturn\r", "tab\tline\nreturn\r"},
        {"bad \xff byte", "bad \uFFFD byte"},
        {"arm \u202Eleft", "arm \u202Eleft\u202C"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printable_text(c.typed), c.printed) << c.typed;
}

TEST(PrintableText, EveryWriterEscapesThePrintableText) {
    // The space after \x01 ends the hex escape, which would otherwise take in the b.
    const std::string typed = "a\x01 b \u202Ec";
    EXPECT_EQ(typst_escape(typed), "a b \u202Ec\u202C");
    EXPECT_EQ(typst_string(typed), "a b \u202Ec\u202C");
    EXPECT_EQ(markdown::esc(typed), "a b \u202Ec\u202C");
    EXPECT_EQ(xml_characters(typed), "a b \u202Ec\u202C");
    // A long word may break after every 30 characters in Typst.
    EXPECT_EQ(
        typst_escape(std::string(65, 'x')),
        std::string(30, 'x') + "\u200B" + std::string(30, 'x') + "\u200B" + std::string(5, 'x'));
    // A space restarts the count: this string is 61 characters long, but neither run passes 30, so
    // no break is added.
    EXPECT_EQ(typst_escape(std::string(30, 'x') + " " + std::string(30, 'y')),
              std::string(30, 'x') + " " + std::string(30, 'y'));
}

}  // namespace
}  // namespace sorvelt::report
