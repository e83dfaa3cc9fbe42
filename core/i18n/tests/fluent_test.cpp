/*
 * Feeds small Fluent texts through the parser and the renderer and compares the French output
 * character by character. Most tests install a ScopedCatalogue, then ask for its keys through a
 * helper that switches the thread to French, so both the fixture and the language scope must be
 * alive while a key is rendered. A key without a usable message falls back to the English text
 * passed with it, and the set of missing keys records it. The remaining tests call the parser, the
 * escape decoder or the identifier mapping directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/catalogue.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::i18n {
namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();

// Renders a key of an injected catalogue on a French thread.
std::string french(std::string_view key, std::initializer_list<NamedArg> args = {}) {
    // The guard has to live until render returns, since a thread outside such a scope gets the
    // English text. "<english>" then shows up in a result only when the catalogue had no message
    // to give.
    auto guard = scope(Lang::Fr);
    return render(key, "<english>", args);
}

TEST(Fluent, MultiLineValuesLoseTheirCommonIndentation) {
    ScopedCatalogue fixture(
        "block =\n"
        "    Line one\n"
        "      indented more\n"
        "    last line\n"
        "inline = First\n"
        "    second\n"
        "        third, deeper\n"
        "blank-lines =\n"
        "\n"
        "    a\n"
        "\n"
        "   \n"
        "    b\n"
        "\n"
        "first-deeper =\n"
        "        deep\n"
        "    shallow\n"
        "trailing = text   \n"
        "column-zero =\n"
        "{\"x\"} y\n"
        "crlf = a\r\n"
        "    b\r\n"
        "after = done\n");
    // The smallest indentation, four spaces, is removed from each line, so the middle line keeps
    // two of its six.
    EXPECT_EQ(french("block"), "Line one\n  indented more\nlast line");
    // Text on the identifier's own line has no part in the common indentation: the continuation
    // lines have 4 and 8 spaces, so 4 are removed and the third line keeps 4.
    EXPECT_EQ(french("inline"), "First\nsecond\n    third, deeper");
    // Blank lines before the first text and after the last are dropped, while the two between a
    // and b stay. The one holding three spaces does not lower the common indentation to three.
    EXPECT_EQ(french("blank-lines"), "a\n\n\nb");
    EXPECT_EQ(french("first-deeper"), "    deep\nshallow");
    EXPECT_EQ(french("trailing"), "text");
    // A line that opens with a brace continues the value even without indentation.
    EXPECT_EQ(french("column-zero"), "x y");
    EXPECT_EQ(french("crlf"), "a\nb");
    EXPECT_EQ(french("after"), "done");
}

TEST(Fluent, Literals) {
    ScopedCatalogue fixture(
        "braces = Bras {\"{\"}i{\"}\"}\n"
        "escapes = "
        "{\"\\u00e9\"}|{\"\\\\\"}|{\"\\\"\"}|{\"\\U01F600\"}|{\"\\uZZZZ\"}|{\"\\u12\"}|{\"\\x\"}\n"
        "numbers = { 1234.5 } { -0.5 } { 12 } { 1234567 }\n"
        "spaces = {\" \"}avant et après{\" \"}\n"
        "nnbsp = a{\"\\u202F\"}: b\n");
    EXPECT_EQ(french("braces"), "Bras {i}");
    EXPECT_EQ(french("escapes"), "é|\\|\"|\U0001F600||\x12|x");
    // Number literals are written the French way: a narrow no-break space between thousands, a
    // decimal comma and U+2212 as the minus sign.
    EXPECT_EQ(french("numbers"), "1\u202F234,5 \u22120,5 12 1\u202F234\u202F567");
    // Spaces at the edge of a value survive only inside a string literal; bare trailing ones are
    // trimmed.
    EXPECT_EQ(french("spaces"), " avant et après ");
    EXPECT_EQ(french("nnbsp"), "a\u202F: b");
}

TEST(Fluent, Unescape) {
    struct Case {
        std::string_view raw;
        std::string_view text;
    };
    // Each raw text is what stands between the quotes of a Fluent literal, with its backslashes
    // doubled again for C++. The last row is thus six characters, \\\"\n, and decodes to three: a
    // backslash, a quote and the letter n.
    const Case cases[] = {
        {"plain", "plain"},
        {"\\u00E9\\u00e9", "éé"},
        {"\\u+0e9", "é"},   // one leading "+" is allowed
        {"\\u00g9x", "x"},  // not hexadecimal: the escape and its four characters vanish
        {"\\uD800x", "x"},  // a surrogate is not a scalar value
        {"\\U10FFFF", "\U0010FFFF"},
        {"\\U110000", ""},  // beyond the last scalar value
        {"\\u41", "A"},     // fewer digits at the end of the literal
        {"\\u", ""},
        {"a\\", "a"},              // a backslash at the very end
        {"\\\\\\\"\\n", "\\\"n"},  // any other character stands for itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(unescape(c.raw), c.text) << c.raw;
}

TEST(Fluent, SelectOnACountFollowsItsOwnPluralRule) {
    ScopedCatalogue fixture(
        "examples = { $n ->\n"
        "    [0] aucun exemple\n"
        "    [one] { $n } exemple\n"
        "   *[other] { $n } exemples\n"
        "}\n"
        "plural = { $n ->\n"
        "    [one] un\n"
        "   *[other] plusieurs\n"
        "}\n");
    struct Case {
        Arg n;
        std::string_view text;
    };
    // French counts as "one" any number whose absolute value is below 2, so 1.5 and -1 are
    // singular. Zero would be too, but the variant [0] takes it, and 1e-13 is close enough to zero
    // to match it as well. NaN fits no number and ends in the default.
    const Case cases[] = {
        {Arg::integer(0), "aucun exemple"},
        {Arg::integer(1), "1 exemple"},
        {Arg::real(1.5), "1,5 exemple"},
        {Arg::integer(2), "2 exemples"},
        {Arg::real(nan), "NaN exemples"},
        {Arg::num(1e-13), "aucun exemple"},
        {Arg::fixed(2.0, 1), "2,0 exemples"},
        {Arg::integer(12345), "12\u202F345 exemples"},
        // A text that shows a number (as the sentences quote entered values)
        // counts as that number; any other picks identifier variants only.
        {Arg::from("0"), "aucun exemple"},
        {Arg::from("1"), "1 exemple"},
        {Arg::from("1,5"), "1,5 exemple"},
        {Arg::from("12\u202F345"), "12\u202F345 exemples"},
        {Arg::from("\u22121"), "\u22121 exemple"},
        {Arg::from("un"), "un exemples"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(french("examples", {{"n", c.n}}), c.text);
    // A missing argument selects the default variant and writes nothing in its own place, hence
    // the leading space.
    EXPECT_EQ(french("examples"), " exemples");
    // Without a [0] variant, zero falls under the singular.
    EXPECT_EQ(french("plural", {{"n", Arg::integer(0)}}), "un");
    EXPECT_EQ(french("plural", {{"n", Arg::real(-1.5)}}), "un");
    EXPECT_EQ(french("plural", {{"n", Arg::integer(-2)}}), "plusieurs");
}

TEST(Fluent, SelectOnTextAndLiterals) {
    ScopedCatalogue fixture(
        "per-unit = par { $unit ->\n"
        "    [arm] bras\n"
        "   *[other] { $unit }\n"
        "}\n"
        "literal = { \"arm\" ->\n"
        "    [arm] bras\n"
        "   *[other] autre\n"
        "} { 2 ->\n"
        "    [one] un\n"
        "   *[other] deux\n"
        "}\n"
        "no-default = x{ $unit ->\n"
        "    [arm] bras\n"
        "    [other] autre\n"
        "}y\n"
        "nested = { { $n ->\n"
        "    [one] un\n"
        "   *[other] { $n ->\n"
        "        [2] deux\n"
        "       *[other] beaucoup\n"
        "    }\n"
        "} }\n");
    EXPECT_EQ(french("per-unit", {{"unit", Arg::from("arm")}}), "par bras");
    EXPECT_EQ(french("per-unit", {{"unit", Arg::from("grappe")}}), "par grappe");
    // Literals can be selectors too: the string matches the variant of that name, and 2 is already
    // plural in French.
    EXPECT_EQ(french("literal"), "bras deux");
    EXPECT_EQ(french("no-default", {{"unit", Arg::from("arm")}}), "xbrasy");
    // With no starred variant, an unmatched or missing selector writes nothing, and the text
    // around it remains.
    EXPECT_EQ(french("no-default", {{"unit", Arg::from("cluster")}}), "xy");
    EXPECT_EQ(french("no-default"), "xy");
    // 2 is not singular, so the outer select takes its default, whose inner select then matches
    // the exact number 2.
    EXPECT_EQ(french("nested", {{"n", Arg::integer(2)}}), "deux");
    EXPECT_EQ(french("nested", {{"n", Arg::integer(7)}}), "beaucoup");
}

// Messages that each name the next one ten times would make 10⁸ copies
// eight deep; the rendering follows 256 references in all and stops.
TEST(Fluent, ReferencesFollowedInOneRenderingAreBounded) {
    std::string fan_out;
    for (int i = 0; i < 8; ++i) {
        fan_out += "f" + std::to_string(i) + " = x";
        for (int copy = 0; copy < 10; ++copy) fan_out += "{ f" + std::to_string(i + 1) + " }";
        fan_out += "\n";
    }
    fan_out += "f8 = y\n";
    ScopedCatalogue fixture(fan_out);
    const std::string text = french("f0");
    // Each message entered writes one letter: the first message plus 256 followed references make
    // 257.
    EXPECT_EQ(std::count(text.begin(), text.end(), 'x') + std::count(text.begin(), text.end(), 'y'), 257);
    // References are followed depth first, so f0 to f7 write eight x before f8 writes the first y.
    EXPECT_EQ(text.substr(0, 9), "xxxxxxxxy");
}

TEST(Fluent, ReferencesAreFollowedUpToTheDepthCap) {
    std::string chain;
    for (int i = 0; i < 10; ++i) {
        chain += "r" + std::to_string(i) + " = " + std::to_string(i);
        if (i < 9) chain += "{ r" + std::to_string(i + 1) + " }";
        chain += "\n";
    }
    chain +=
        "cycle = a{ cycle }\n"
        "with-args = [{ uses-arg }]\n"
        "uses-arg = { $x }\n"
        "attribute = [{ with-args.title }]\n"
        "absent = [{ nowhere }]\n"
        "-brand = Ulvarn\n"
        "term = [{ -brand }][{ -brand.short }]\n"
        "function = [{ NUMBER($x, minimumFractionDigits: 2) }]\n"
        "missing-variable = [{ $nobody }]\n";
    ScopedCatalogue fixture(chain);
    // Eight nested references are followed from the message asked for, which makes nine messages:
    // r0 stops after 8, while r2 reaches the end of the chain at r9.
    EXPECT_EQ(french("r0"), "012345678");
    EXPECT_EQ(french("r2"), "23456789");
    // A message that names itself is stopped by the same cap: its own a and eight more.
    EXPECT_EQ(french("cycle"), "aaaaaaaaa");
    // A referenced message sees the arguments of the call, and its numbers are formatted as usual.
    EXPECT_EQ(french("with-args", {{"x", Arg::integer(1234)}}), "[1\u202F234]");
    // References to attributes and terms, function calls, unknown variables and unknown messages
    // each write nothing, and the brackets around them show that the rest of the message is kept.
    EXPECT_EQ(french("attribute"), "[]");
    EXPECT_EQ(french("term"), "[][]");
    EXPECT_EQ(french("function", {{"x", Arg::integer(1)}}), "[]");
    EXPECT_EQ(french("missing-variable"), "[]");
    EXPECT_EQ(french("absent"), "[]");
    // Only a key asked for directly is recorded as missing, not one that a message refers to.
    EXPECT_EQ(missing_keys().count("nowhere"), 0u);
    EXPECT_EQ(french("brand"), "<english>");  // terms are not messages
}

TEST(Fluent, AnUnreadableEntryIsSkippedAndTheRestLoads) {
    const std::string text =
        "# A comment\n"
        "good-one = Un\n"
        "unclosed = { $x\n"
        "    continuation of the broken entry\n"
        "good-two = Deux\n"
        "#no-space comment\n"
        "good-three = Trois\n"
        "= not an entry\n"
        "stray = a } b\n"
        "no-value =\n"
        "attribute-only =\n"
        "    .title = Titre\n"
        "with-attribute = Valeur\n"
        "    .title = Titre\n"
        "bad-variant = { $n ->\n"
        "    [one] un\n"
        "   *[other]\n"
        "}\n"
        "good-four = Quatre\n";
    fluent::TextStore store;
    const fluent::Resource resource = fluent::parse(text, store);
    std::vector<std::size_t> junk_lines;
    for (const fluent::Junk& j : resource.junk)
        junk_lines.push_back(j.line);
    EXPECT_EQ(junk_lines, (std::vector<std::size_t>{3, 6, 8, 9, 10, 15}));
    EXPECT_EQ(resource.junk[0].text, "unclosed = { $x\n    continuation of the broken entry\n");

    ScopedCatalogue fixture(text);
    // The four good entries and with-attribute count; attribute-only does not, as it has no value.
    EXPECT_EQ(fixture.catalogue().size(), 5u);
    EXPECT_EQ(french("good-one"), "Un");
    EXPECT_EQ(french("good-two"), "Deux");
    EXPECT_EQ(french("good-three"), "Trois");
    EXPECT_EQ(french("good-four"), "Quatre");
    EXPECT_EQ(french("with-attribute"), "Valeur");
    // render and localize are called directly below, without the helper that sets French.
    auto guard = scope(Lang::Fr);
    // The English fallback still fills its placeholders, and writes 1234 without the French
    // grouping.
    EXPECT_EQ(render("unclosed", "English {x}", {{"x", Arg::integer(1234)}}), "English 1234");
    EXPECT_EQ(localize("attribute-only", "Title"), "Title");
    EXPECT_EQ(missing_keys().count("unclosed"), 1u);
    EXPECT_EQ(missing_keys().count("attribute-only"), 1u);
}

TEST(Fluent, TheLaterOfTwoMessagesWithOneIdentifierWins) {
    ScopedCatalogue fixture("twice = premier\nother = autre\ntwice = second\n");
    EXPECT_EQ(french("twice"), "second");
    // The earlier message is replaced, not kept beside the later one.
    EXPECT_EQ(fixture.catalogue().size(), 2u);
}

TEST(Fluent, IdentifiersMapDoubleHyphensToDots) {
    EXPECT_EQ(message_key("core--error--cancelled"), "core.error.cancelled");
    EXPECT_EQ(message_key("kernel--means-two-sample--param--mean_control--label"),
              "kernel.means-two-sample.param.mean_control.label");
    // Pairs are taken from the left: of three hyphens the first two become the dot and the third
    // stays. Single hyphens and underscores are left alone.
    EXPECT_EQ(message_key("a---b"), "a.-b");
    EXPECT_EQ(message_key("a----b"), "a..b");
    EXPECT_EQ(message_key("a-b-"), "a-b-");
}

TEST(FrenchRendering, LocalizeRendersWithoutArguments) {
    ScopedCatalogue fixture(
        "element = Bras {\"{\"}i{\"}\"} { $x }\n"
        "count = { $n ->\n"
        "    [one] un\n"
        "   *[other] plusieurs\n"
        "}\n");
    auto guard = scope(Lang::Fr);
    // The quoted braces are still resolved, while $x has no value and leaves only the space before
    // it.
    EXPECT_EQ(localize("element", "Arm {i}"), "Bras {i} ");
    // With no count to select on, the default variant is used.
    EXPECT_EQ(localize("count", "Count"), "plusieurs");
}

TEST(FrenchRendering, EnglishThreadsNeverUseTheCatalogue) {
    // The key exists in French, but no scope is opened here, so the thread is in English and 1234
    // stays ungrouped. This relies on the French scopes of earlier tests having ended.
    ScopedCatalogue fixture("key = français\n");
    EXPECT_EQ(render("key", "English {n}", {{"n", Arg::integer(1234)}}), "English 1234");
    EXPECT_EQ(localize("key", "English"), "English");
}

}  // namespace
}  // namespace sorvelt::i18n
