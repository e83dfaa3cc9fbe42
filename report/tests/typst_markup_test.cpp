// Typst escaping, including hostile texts, and the markup of every block.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/i18n/catalogue.hpp"
#include "core/i18n/lang.hpp"
#include "report/tests/escaping_vectors.hpp"
#include "report/typst_escape.hpp"
#include "report/typst_source.hpp"

namespace sorvelt::report {
namespace {

// The preamble in the thread's language, which its text declares.
std::string preamble() {
    // A thread in a language other than French gets the English setting.
    const std::string language = i18n::current() == i18n::Lang::Fr ? "lang: \"fr\", region: \"FR\""
                                                                    : "lang: \"en\", region: \"GB\"";
    // The language pair goes in twice, once for the running text and once for raw text. The tests
    // compare whole texts with this copy, so a changed preamble in the report has to be changed
    // here character for character.
    return "#set page(paper: \"a4\", margin: (x: 2.2cm, y: 2.4cm), numbering: \"1 / 1\")\n"
           "#set text(font: (\"Libertinus Serif\", \"New Computer Modern\"), size: 10.5pt, " +
           language + ")\n#show raw: set text(" + language + ")\n"
           "#show heading: set text(weight: \"bold\")\n"
           "#show heading: set block(sticky: true)\n"
           "#set table.cell(breakable: false)\n";
}

TEST(TypstEscape, EscapesEveryVector) {
    // The input is printed on failure, since a loop over a shared table would otherwise not tell
    // which vector broke.
    for (const testing::EscapeCase& c : testing::typst_vectors)
        EXPECT_EQ(typst_escape(c.text), c.typst) << c.text;
}

TEST(TypstEscape, StringLiteralsDoubleBackslashesAndEscapeQuotes) {
    // The result has no quotes around it, so the markup that uses it has to supply them: C:\dir
    // "x" becomes C:\\dir \"x\", and a text with neither character passes unchanged.
    EXPECT_EQ(typst_string(R"(C:\dir "x")"), R"(C:\\dir \"x\")");
    EXPECT_EQ(typst_string("1 of 1"), "1 of 1");
}

// Checks the preamble and cuts it off, so that the tests below spell out only what their blocks
// add. The preamble is built in the language current at the call, which lets the helper work
// inside a language scope too.
std::string body(const std::vector<Block>& blocks) {
    const std::string text = typst_source::source(blocks).text;
    EXPECT_TRUE(text.starts_with(preamble()));
    return text.substr(preamble().size());
}

TEST(TypstSource, AnEmptyDocumentIsThePreambleAlone) {
    const typst_source::Markup m = typst_source::source({});
    EXPECT_EQ(m.text, preamble());
    // Without a figure block the optional stays empty, which is different from holding an empty
    // SVG.
    EXPECT_FALSE(m.figure.has_value());
}

TEST(TypstSource, TheTextDeclaresTheLanguageTheReportIsWrittenIn) {
    // Each setting ends with the closing parenthesis, so the language has to be the last argument
    // of its rule. The size searched for before it picks the rule for the running text, not the
    // one for raw text.
    for (const auto& [lang, setting] : {std::pair{i18n::Lang::En, "lang: \"en\", region: \"GB\")"},
                                        std::pair{i18n::Lang::Fr, "lang: \"fr\", region: \"FR\")"}}) {
        // Held in a named variable so that the language is still set when source() reads it.
        const auto in = i18n::scope(lang);
        const std::string text = typst_source::source({}).text;
        EXPECT_NE(text.find(std::string("size: 10.5pt, ") + setting), std::string::npos) << text;
    }
}

TEST(TypstSource, WritesEachBlockKind) {
    const std::vector<Block> blocks = {
        block::Title{"Trial *1*", "Sample size justification"},
        block::MethodLine{"Two-sample t test", "Validated"},
        block::Heading{"Design size"},
        block::Paragraph{{Inline::plain("a_b "), Inline::bold("n"), Inline::italic("x"),
                          Inline::mono(R"(say "\n")"), Inline::bold("")}},
        block::Bullets{{doc::text("one"), doc::text("- two")}},
        block::Numbered{{doc::text("first")}},
        block::Small{doc::text("note #1")},
    };
    // Characters that Typst would read as markup come out escaped: *1* as \*1\*, a_b as a\_b and
    // #1 as \#1. The bullet "- two" becomes \- two, or it would open a nested list. The semicolon
    // after #strong[n] ends the code expression, so that what follows is not read as part of it.
    // In the raw text, quotes are escaped and the backslash is doubled. An empty bold run is still
    // written, as #strong[].
    EXPECT_EQ(body(blocks),
              "\n#align(center)[\n  #text(size: 16pt, weight: \"bold\")[Trial \\*1\\*]\n  #v(2pt)\n"
              "  #text(size: 11pt)[Sample size justification]\n]\n#v(6pt)\n"
              "#line(length: 100%, stroke: 0.5pt + gray)\n#v(4pt)\n"
              "\n*Method:* Two-sample t test #h(6pt) #box(fill: rgb(\"#eef2ff\"), inset: (x: 5pt, "
              "y: 2pt), radius: 3pt)[#text(size: 9pt)[Validated]]\n"
              "\n= Design size\n\n"
              "a\\_b #strong[n];#emph[x];#raw(\"say \\\"\\\\n\\\"\")#strong[];\n\n"
              "- one\n- \\- two\n"
              "+ first\n"
              "\n#text(size: 8pt)[note \\#1]\n");
}

TEST(TypstSource, TheMethodLabelFollowsTheThreadsLanguage) {
    i18n::ScopedCatalogue french("report--method-label = Méthode :\n");
    const auto fr = i18n::scope(i18n::Lang::Fr);
    // The colon and the space before it come from the catalogue's text, as French spacing differs
    // from the English "Method:". The markup adds only the asterisks.
    EXPECT_NE(body({block::MethodLine{"m", "b"}}).find("*Méthode :* m"), std::string::npos);
}

TEST(TypstSource, Tables) {
    block::Table one;
    one.widths = {Width::automatic()};
    one.rows = {{doc::text("a")}};
    one.inset = 6;
    // A single row has no neighbour to be tied to, so there is no lead column. The comma in
    // (auto,) is needed: without it Typst reads a parenthesised value, not an array.
    EXPECT_EQ(body({one}),
              "#table(\n  columns: (auto,),\n  stroke: 0.4pt + gray,\n  inset: 6pt,\n  [a],\n)\n");

    block::Table two;
    two.widths = {Width::automatic(), Width::fr(2)};
    two.header = Row{{Inline::bold("Look")}, {Inline::bold("z")}};
    two.rows = {{doc::text("1"), doc::text("2.8"), doc::text("extra")}, {doc::text("2")}};
    two.size = TableSize::small;
    two.inset = 4;
    // Two rows are enough for the lead column: 0pt goes before the two widths, the header gets an
    // empty first cell, and one cell spans both rows, so the second row writes none of its own.
    // Cells are written as given: the row of three is not cut to the two widths, nor is the row of
    // one padded.
    EXPECT_EQ(body({two}),
              "#text(size: 8.5pt)[#table(\n  columns: (0pt, auto, 2fr),\n  stroke: 0.4pt + gray,\n"
              "  inset: 4pt,\n  table.header([], [#strong[Look];], [#strong[z];]),\n"
              "  table.cell(rowspan: 2)[], [1], [2.8], [extra],\n  [2],\n)]\n");

    block::Table none;
    none.size = TableSize::smaller;
    // A table without widths or rows is still written, with an empty column list and an inset of
    // 0, inside the text size it asks for.
    EXPECT_EQ(body({none}),
              "#text(size: 8pt)[#table(\n  columns: (),\n  stroke: 0.4pt + gray,\n  inset: 0pt,\n)]\n");
}

// A page never starts with a table's last row nor ends with its first: the
// empty lead column's unbreakable cells tie the first two rows and the last
// two together, and all the rows of a table of three.
TEST(TypstSource, TablesKeepTheirFirstAndLastRowsTogether) {
    const auto rows_of = [](std::size_t n) {
        block::Table t;
        t.widths = {Width::automatic()};
        for (std::size_t i = 1; i <= n; ++i)
            t.rows.push_back({doc::text(std::to_string(i))});
        t.inset = 6;
        return t;
    };
    const std::string head =
        "#table(\n  columns: (0pt, auto),\n  stroke: 0.4pt + gray,\n  inset: 6pt,\n";
    // With three rows the first pair and the last pair share row 2, so one cell spans all three.
    EXPECT_EQ(body({rows_of(3)}), head + "  table.cell(rowspan: 3)[], [1],\n  [2],\n  [3],\n)\n");
    // Four rows split exactly into the two pairs, with no row left between them.
    EXPECT_EQ(body({rows_of(4)}), head +
                                      "  table.cell(rowspan: 2)[], [1],\n  [2],\n"
                                      "  table.cell(rowspan: 2)[], [3],\n  [4],\n)\n");
    // Rows 3 and 4 belong to neither pair. Each has its own empty lead cell, so the page may break
    // before or after them.
    EXPECT_EQ(body({rows_of(6)}),
              head +
                  "  table.cell(rowspan: 2)[], [1],\n  [2],\n  [], [3],\n  [], [4],\n"
                  "  table.cell(rowspan: 2)[], [5],\n  [6],\n)\n");
}

// The curve stays where the report puts it, in one unbreakable block with
// its heading and the note under it: the block moves whole to the next page
// when it does not fit, and nothing floats past it.
TEST(TypstSource, AFigureStaysInOnePieceWithItsHeadingAndItsNote) {
    // The markup names the image by a fixed file name. The SVG itself travels beside the text, in
    // the figure member.
    const std::string figure = "#align(center)[#image(\"curve.svg\", width: 88%)]\n";
    typst_source::Markup m =
        typst_source::source({block::Heading{"Power by n"}, block::Figure{"<svg/>", "Power by n"},
                              block::Paragraph{doc::text("after")}});
    EXPECT_EQ(m.figure, "<svg/>");
    // The heading written before the figure has moved inside the block, while the paragraph after
    // it stays outside, behind the closing bracket.
    EXPECT_EQ(m.text.substr(preamble().size()),
              "\n#block(breakable: false, width: 100%)[\n= Power by n\n\n" + figure + "]\nafter\n\n");
    m = typst_source::source({block::Heading{"Power by n"}, block::Figure{"<svg/>", "Power by n"},
                              block::Small{doc::text("Each point")}, block::Small{doc::text("next")}});
    // Only the first small text is taken as the figure's note. The second follows the block as
    // ordinary small text.
    EXPECT_EQ(m.text.substr(preamble().size()),
              "\n#block(breakable: false, width: 100%)[\n= Power by n\n\n" + figure +
                  "\n#text(size: 8pt)[Each point]\n]\n\n#text(size: 8pt)[next]\n");
}

// A code text breaks only between pieces of 16 characters, which copy out
// of the PDF whole.
TEST(TypstSource, ALongCodeTextIsWrittenInPiecesThatMayBreak) {
    // Sixteen characters make one piece, 17 make 16 + 1, and 40 make 16 + 16 + 8, joined by
    // zero-width spaces where a line may break. The text with spaces has 19 characters but stays
    // whole, its longest word having only 6. The accented case shows that characters are counted,
    // not bytes, as each é takes two in UTF-8, and that the quote is escaped after the cut, so its
    // backslash does not count.
    const struct {
        std::string code;
        std::string markup;
    } cases[] = {
        {"0123456789abcdef", "#raw(\"0123456789abcdef\")"},
        {"0123456789abcdefg", "#raw(\"0123456789abcdef\")#sym.zws#raw(\"g\")"},
        {std::string(40, 'f'), "#raw(\"" + std::string(16, 'f') + "\")#sym.zws#raw(\"" +
                                   std::string(16, 'f') + "\")#sym.zws#raw(\"ffffffff\")"},
        {"pharma two stage be", "#raw(\"pharma two stage be\")"},
        {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\"x",
         "#raw(\"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\")#sym.zws#raw(\"\\\"x\")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typst_source::inline_markup({Inline::mono(c.code)}), c.markup) << c.code;
}

TEST(TypstSource, TheLastFigureIsTheOneReturned) {
    const std::vector<Block> blocks = {block::Figure{"<svg>1</svg>", "first"},
                                       block::Figure{"<svg>2</svg>", "second"}};
    const typst_source::Markup m = typst_source::source(blocks);
    // Markup has room for one SVG, so the later block replaces the earlier one, although both
    // image lines stay in the text.
    EXPECT_EQ(m.figure, "<svg>2</svg>");
    EXPECT_EQ(m.text.substr(preamble().size()),
              "#align(center)[#image(\"curve.svg\", width: 88%)]\n"
              "#align(center)[#image(\"curve.svg\", width: 88%)]\n");
    // Without a figure the text must not refer to an image file, since none would be supplied with
    // it.
    EXPECT_EQ(typst_source::source({block::Heading{"h"}}).text.find("image("), std::string::npos);
}

}  // namespace
}  // namespace sorvelt::report
