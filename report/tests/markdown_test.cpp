// The Markdown writer: escaping, the list guard, collapsed white space,
// tables, lists and the figure link.

#include <gtest/gtest.h>

#include <string>

#include "report/markdown.hpp"

namespace sorvelt::report {
namespace {

// Compares the Markdown writer's output with exact strings, blank lines included, so a change in
// spacing fails as surely as one in content. Small cases call the escaping and inline functions
// directly; whole blocks go through md(), whose optional second argument is the file name that a
// figure links to.
std::string md(const std::vector<Block>& blocks, std::optional<std::string> figure = {}) {
    return markdown::document(blocks, figure);
}

TEST(Markdown, EscapesItsTwelveCharactersAndNothingElse) {
    EXPECT_EQ(markdown::esc("a|b_c"), R"(a\|b\_c)");
    // Every escaped character appears here once; the next check shows that +, =, -, ! and
    // parentheses stay bare in the middle of a line.
    EXPECT_EQ(markdown::esc(R"(# * < > [ \ ] _ ` | & ~)"), R"(\# \* \< \> \[ \\ \] \_ \` \| \& \~)");
    // The ampersand, so that a typed entity such as "&amp;" stays as typed.
    EXPECT_EQ(markdown::esc("1 + 1 = 2 - x & y ! (z) \u00e9"), "1 + 1 = 2 - x \\& y ! (z) \u00e9");
}

TEST(Markdown, ParagraphsAreGuardedAgainstListSyntax) {
    // The marker is escaped only where it opens the paragraph: "2026. x" gets a backslash before
    // its full stop, while "12 items" has no marker and is unchanged. In the case with U+2028 the
    // separators become spaces, so "- two" no longer starts a line and keeps its bare dash,
    // whereas # is escaped wherever it stands.
    const struct {
        std::string_view text;
        std::string_view written;
    } cases[] = {
        {"- not a list", "\\- not a list\n\n"},
        {"+ not a list", "\\+ not a list\n\n"},
        {"1. first", "1\\. first\n\n"},
        {"2026. x", "2026\\. x\n\n"},
        {"12 items", "12 items\n\n"},
        {"1) first", "1\\) first\n\n"},
        {"~~~ not a fence ~~x~~", "\\~\\~\\~ not a fence \\~\\~x\\~\\~\n\n"},
        {"one\u2028- two\u2029# three", "one - two \\# three\n\n"},
        {"  several   spaces\nand a line break ", "several spaces and a line break\n\n"},
    };
    // Both kinds of block must give the same text.
    for (const auto& c : cases) {
        EXPECT_EQ(md({block::Paragraph{doc::text(c.text)}}), c.written) << c.text;
        EXPECT_EQ(md({block::Small{doc::text(c.text)}}), c.written) << c.text;
    }
}

TEST(Markdown, InlineRuns) {
    // Empty bold and italic runs write nothing, as bare asterisks would be read as text or as
    // other markup. An empty mono run still writes its two backticks, the last two of the result.
    // A backslash does not escape inside a code span, so the backtick in "x`y" becomes an
    // apostrophe.
    EXPECT_EQ(markdown::inline_line({Inline::plain("a "), Inline::bold(""), Inline::bold("b_1"),
                                     Inline::italic(""), Inline::italic("c"), Inline::mono("x`y"),
                                     Inline::mono("")}),
              R"(a **b\_1***c*`x'y```)");
}

TEST(Markdown, Blocks) {
    block::Table two;
    two.widths = {Width::automatic(), Width::fr(1)};
    // With two widths, the first row loses its third cell and the second gains an empty one.
    two.rows = {{doc::text("a|b"), {Inline::mono("1|2")}, doc::text("dropped")},
                {doc::text("only")}};
    block::Table headed;
    headed.widths = {Width::automatic()};
    headed.header = Row{{Inline::bold("Look")}};
    // One row without cells, which is written as a single blank cell.
    headed.rows = {{}};
    // A pipe table needs a header line, so the table without a header gets a blank one. The pipe
    // in `1|2` is escaped even in code, because it would otherwise split the cell. The list item
    // "- y" is guarded like a paragraph, or it would open a nested list.
    EXPECT_EQ(md({block::Title{"Trial #1", "Sample size justification"},
                  block::MethodLine{"t test", "Validated"}, block::Heading{"Design size"}, two,
                  headed, block::Bullets{{doc::text("x"), doc::text("- y")}},
                  block::Numbered{{doc::text("p"), doc::text("q")}}}),
              "# Trial \\#1\n\n*Sample size justification*\n\n"
              "**Method:** t test \u00b7 *Validated*\n\n"
              "## Design size\n\n"
              "| | |\n| --- | --- |\n| a\\|b | `1\\|2` |\n| only |  |\n\n"
              "| **Look** |\n| --- |\n|  |\n\n"
              "- x\n- \\- y\n\n"
              "1. p\n2. q\n\n");
}

TEST(Markdown, TheFigureIsLinkedOnlyUnderAFileName) {
    const std::vector<Block> blocks = {block::Figure{"<svg/>", "Power by [n]"}};
    EXPECT_EQ(md(blocks), "");
    // The caption gets Markdown escapes but the file name percent-encoding, so its space becomes
    // %20.
    EXPECT_EQ(md(blocks, "my report-figure.svg"), "![Power by \\[n\\]](my%20report-figure.svg)\n\n");
    // No file name can end the link early or open an autolink.
    EXPECT_EQ(md(blocks, "a (b) <c>%.svg"), "![Power by \\[n\\]](a%20%28b%29%20%3Cc%3E%25.svg)\n\n");
    // Nor be read as a query, a fragment, a scheme, an entity or an escape.
    EXPECT_EQ(md(blocks, "c:a?b#c&amp;\\d\u00e9-figure.svg"),
              "![Power by \\[n\\]](c%3Aa%3Fb%23c%26amp%3B%5Cd\u00e9-figure.svg)\n\n");
    // A file name alone adds nothing when no block is a figure.
    EXPECT_EQ(md({block::Heading{"h"}}, "f.svg"), "## h\n\n");
}

}  // namespace
}  // namespace sorvelt::report
