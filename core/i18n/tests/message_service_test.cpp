/*
 * Pins down how a message becomes text: a language tag is parsed, a scope sets the language of the
 * current thread, and render fills the placeholders of the English text or of its French
 * counterpart with arguments written in that language. The tests go through these steps from the
 * inside out, with the English template and the number forms checked on their own before whole
 * messages. Tests that need French open a scope and keep its guard alive, because a thread starts
 * in English and returns to the previous language when the guard goes. Keys without a French
 * message are recorded in one place that all threads share.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "core/base/programming_error.hpp"
#include "core/i18n/catalogue.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::i18n {
namespace {

// The narrow no-break space that French output puts between groups of three digits.
constexpr std::string_view nnbsp = "\u202F";

// A tag counts by its first part alone, in either case, and that part must be exactly two letters
// ended by '-', '_' or the end of the tag. So "fr_FR" is French, while "fra" and "fr " with its
// trailing space give no language.
TEST(Lang, FromTag) {
    struct Case {
        std::string_view tag;
        std::optional<Lang> lang;
    };
    const Case cases[] = {
        {"fr", Lang::Fr},         {"FR", Lang::Fr},           {"fr-CA", Lang::Fr},
        {"fr_FR", Lang::Fr},      {"Fr-x-private", Lang::Fr}, {"en", Lang::En},
        {"en-GB", Lang::En},      {"EN_us", Lang::En},        {"", std::nullopt},
        {"-fr", std::nullopt},    {"_en", std::nullopt},      {"fra", std::nullopt},
        {"eng-GB", std::nullopt}, {"de", std::nullopt},       {"f", std::nullopt},
        {"fr ", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lang::from_tag(c.tag), c.lang) << "tag \"" << c.tag << "\"";
    }
}

// Each guard puts back the language that was current when it was opened, not English as such: the
// innermost one returns to English, the middle one to French.
TEST(Scope, NestsAndRestoresInReverseOrder) {
    EXPECT_EQ(current(), Lang::En);
    {
        auto french = scope(Lang::Fr);
        EXPECT_EQ(current(), Lang::Fr);
        {
            auto english = scope(Lang::En);
            EXPECT_EQ(current(), Lang::En);
            {
                auto again = scope(Lang::Fr);
                EXPECT_EQ(current(), Lang::Fr);
            }
            EXPECT_EQ(current(), Lang::En);
        }
        EXPECT_EQ(current(), Lang::Fr);
    }
    EXPECT_EQ(current(), Lang::En);
}

TEST(Scope, NewThreadStartsInEnglishWhileItsParentIsFrench) {
    auto french = scope(Lang::Fr);
    // Starts as French so that the check below can pass only if the worker really stored its own
    // language.
    Lang seen = Lang::Fr;
    std::string number;
    std::thread worker([&] {
        seen = current();
        number = render("test.thread", "{n}", {{"n", Arg::num(1234.5)}});
    });
    // The join orders the worker's writes to seen and number before the reads that follow.
    worker.join();
    EXPECT_EQ(seen, Lang::En);
    EXPECT_EQ(number, "1234.5");
    EXPECT_EQ(current(), Lang::Fr);
}

// A doubled brace gives one literal brace, a lone closing brace stays, and an unknown name is
// shown with its braces. A placeholder that the text ends before closing is treated as closed
// there, so "{name" gives "x" and "{nam" gives "{nam}".
TEST(RenderEnglish, Braces) {
    const std::vector<NamedArg> args = {{"name", Arg::from("x")}, {"n", Arg::integer(3)}};
    struct Case {
        std::string_view english;
        std::string_view rendered;
    };
    // In "{{{name}}}" the pairs are taken from the left: "{{" gives "{", then "{name}" gives "x",
    // then "}}" gives "}".
    const Case cases[] = {
        {"{{literal}} {name}", "{literal} x"},
        {"{{{name}}}", "{x}"},
        {"a } b }} c", "a } b } c"},
        {"{missing} and {name}", "{missing} and x"},
        {"abc{", "abc{}"},
        {"{name", "x"},
        {"{nam", "{nam}"},
        {"{}", "{}"},
        {"{n}{n}", "33"},
        {"no placeholders", "no placeholders"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(render_english(c.english, args), c.rendered) << c.english;
    }
}

// A brace is found in any position of the eight-byte words the renderer
// scans, after a long literal run, and beside bytes that differ from a
// brace in one bit ('y' and '|' beside '{' and '}').
TEST(RenderEnglish, BracesInEveryPositionOfALongText) {
    const std::vector<NamedArg> args = {{"n", Arg::integer(7)}};
    // Twenty lengths move each brace through all eight offsets of a word more than twice, with and
    // without whole words before it.
    for (std::size_t lead = 0; lead < 20; ++lead) {
        const std::string before(lead, 'y');
        EXPECT_EQ(render_english(before + "{n}|" + before + "}}z{{" + before + "}", args),
                  before + "7|" + before + "}z{" + before + "}")
            << lead;
    }
}

// A counted noun takes its singular only for a count that reads "1".
TEST(RenderEnglish, ACountedNounFollowsTheCount) {
    struct Case {
        NamedArg n;
        std::string_view rendered;
    };
    // The choice rests on the written text, not on the value's kind: num(1.0) and the text "1"
    // both read "1" and take the singular, while -1 and "one" take the plural.
    const Case cases[] = {
        {{"n", Arg::integer(1)}, "1 period, 1 category"},
        {{"n", Arg::integer(0)}, "0 periods, 0 categories"},
        {{"n", Arg::integer(2)}, "2 periods, 2 categories"},
        {{"n", Arg::num(1.0)}, "1 period, 1 category"},
        {{"n", Arg::num(1.5)}, "1.5 periods, 1.5 categories"},
        {{"n", Arg::real(-1)}, "\u22121 periods, \u22121 categories"},
        {{"n", Arg::from("1")}, "1 period, 1 category"},
        {{"n", Arg::from("one")}, "one periods, one categories"},
    };
    for (const Case& c : cases) {
        const std::vector<NamedArg> args = {c.n};
        // The first form is the singular and may be empty: {n||s} adds nothing for 1 and "s"
        // otherwise. The form itself does not write the count, which is why {n} stands before it.
        EXPECT_EQ(render_english("{n} period{n||s}, {n} {n|category|categories}", args),
                  c.rendered);
    }
    // Without its argument, or without both forms, the placeholder shows as written.
    EXPECT_EQ(render_english("{k|one|other} {n|s}", {}), "{k|one|other} {n|s}");
    // The argument is present this time, so the single form alone is what keeps the placeholder
    // unresolved.
    const std::vector<NamedArg> one = {{"n", Arg::integer(1)}};
    EXPECT_EQ(render_english("{n|s}", one), "{n|s}");
}

TEST(RenderEnglish, FirstArgumentOfANameWinsAndExtrasAreIgnored) {
    // The repeated name is deliberate: a lookup that let later entries overwrite earlier ones
    // would give "second".
    const std::vector<NamedArg> args = {
        {"x", Arg::from("first")}, {"x", Arg::from("second")}, {"unused", Arg::integer(1)}};
    EXPECT_EQ(render_english("{x}", args), "first");
}

// "a" before a number takes the sound of the number as it is read, whatever
// the argument's kind; any other "a" and any other word are left alone.
TEST(RenderEnglish, AnArticleAgreesWithTheNumberAfterIt) {
    // A leading 8 takes "an" at any length. A leading 11 or 18 does so only where it is read as
    // eleven or eighteen, that is when the whole part has two digits or two before its thousands:
    // 11000 takes "an", but 110, 1100 and 180000 take "a". The article must be a word of its own
    // followed by a space, so "Ana", "via" and "a{x}" stay as they are.
    const struct {
        std::string_view english;
        Arg x;
        std::string_view rendered;
    } cases[] = {
        {"for a {x}% probability", Arg::fixed(81.2, 1), "for an 81.2% probability"},
        {"for a {x}% probability", Arg::fixed(71.2, 1), "for a 71.2% probability"},
        {"A {x}-stage design", Arg::integer(8), "An 8-stage design"},
        {"a {x}% chance", Arg::num(11), "an 11% chance"},
        {"a {x}% chance", Arg::num(18.5), "an 18.5% chance"},
        {"a {x}-day follow-up", Arg::integer(110), "a 110-day follow-up"},
        {"a {x}-day follow-up", Arg::integer(800), "an 800-day follow-up"},
        {"a {x} cohort", Arg::integer(1100), "a 1100 cohort"},
        {"a {x} cohort", Arg::integer(11000), "an 11000 cohort"},
        {"a {x} cohort", Arg::integer(180000), "a 180000 cohort"},
        {"a {x} cohort", Arg::from("18,000"), "an 18,000 cohort"},
        {"a {x} power", Arg::real(0.8), "a 0.8 power"},
        {"a {x}-sided test", Arg::from("one"), "a one-sided test"},
        {"a {x} ratio", Arg::integer(-8), "a \u22128 ratio"},
        {"Ana {x}", Arg::integer(8), "Ana 8"},
        {"via {x}", Arg::integer(8), "via 8"},
        {"a{x}", Arg::integer(8), "a8"},
        {"{x} a 8", Arg::integer(8), "8 a 8"},
        {"an {x}% chance", Arg::integer(80), "an 80% chance"},
    };
    for (const auto& c : cases) {
        const std::vector<NamedArg> args = {{"x", c.x}};
        EXPECT_EQ(render_english(c.english, args), c.rendered) << c.english;
    }
}

TEST(Arg, KindsInBothLanguages) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A std::string is needed here, because a literal cannot be joined to a string_view with +.
    const std::string g = std::string(nnbsp);
    struct Case {
        Arg arg;
        std::string english;
        std::string french;
    };
    // The kinds differ in the digits they keep: real writes the shortest digits that give the same
    // double back, num at most six decimals, fixed the number of decimals asked for. Exact ties in
    // fixed go to the even digit, so 0.125 gives 0.12 and 0.375 gives 0.38. With 15 whole digits,
    // 123456789012345.678 has room for two of its four decimals. Negative zero and values that
    // round to zero keep their sign in real and fixed, and -inf keeps the plain hyphen. Text
    // arguments pass through unchanged, even when they look like a number or a placeholder.
    const Case cases[] = {
        {Arg::integer(12345), "12345", "12" + g + "345"},
        {Arg::integer(-1234567), "\u22121234567", "\u22121" + g + "234" + g + "567"},
        {Arg::integer(999), "999", "999"},
        {Arg::integer(99999999999999999), "99999999999999999",
         "99" + g + "999" + g + "999" + g + "999" + g + "999" + g + "999"},
        // Beyond 17 digits, six and a power of ten.
        {Arg::integer(std::numeric_limits<std::int64_t>::min()), "\u22129.22337e18", "\u22129,22337e18"},
        {Arg::integer(std::numeric_limits<std::int64_t>::max()), "9.22337e18", "9,22337e18"},
        {Arg::real(0.5), "0.5", "0,5"},
        {Arg::real(0.05), "0.05", "0,05"},
        {Arg::real(3.0), "3", "3"},
        {Arg::real(1e-7), "0.0000001", "0,0000001"},
        {Arg::real(0.9999999999999999), "0.9999999999999999", "0,9999999999999999"},
        {Arg::real(9007199254740993.0), "9007199254740992",
         "9" + g + "007" + g + "199" + g + "254" + g + "740" + g + "992"},
        // Beyond 1e-7 and 1e16 in magnitude, the same digits with a power of ten.
        {Arg::real(9.9e-8), "9.9e-8", "9,9e-8"},
        {Arg::real(1e-17), "1e-17", "1e-17"},
        {Arg::real(-2.5e-300), "\u22122.5e-300", "\u22122,5e-300"},
        {Arg::real(1e16), "1e16", "1e16"},
        {Arg::real(std::numeric_limits<double>::max()), "1.7976931348623157e308",
         "1,7976931348623157e308"},
        {Arg::real(-0.0), "\u22120", "\u22120"},
        {Arg::real(1234.5), "1234.5", "1" + g + "234,5"},
        {Arg::real(nan), "NaN", "NaN"},
        {Arg::real(inf), "inf", "inf"},
        {Arg::real(-inf), "-inf", "-inf"},
        {Arg::num(0.5), "0.5", "0,5"},
        {Arg::num(12.0000000004), "12", "12"},
        {Arg::num(1.23456789), "1.234568", "1,234568"},
        {Arg::num(nan), "NaN", "NaN"},
        // A negative number takes the minus sign in both languages.
        {Arg::num(-0.25), "\u22120.25", "\u22120,25"},
        {Arg::num(-2.5e-10), "\u22122.5e-10", "\u22122,5e-10"},
        {Arg::integer(-2), "\u22122", "\u22122"},
        {Arg::fixed(2.0, 2), "2.00", "2,00"},
        {Arg::fixed(0.125, 2), "0.12", "0,12"},
        {Arg::fixed(0.375, 2), "0.38", "0,38"},
        {Arg::fixed(2.5, 0), "2", "2"},
        {Arg::fixed(3.5, 0), "4", "4"},
        // No more than 17 digits: decimals give way to a long whole part,
        // and from 1e16 up six digits and a power of ten.
        {Arg::fixed(0.1, 20), "0.10000000000000001", "0,10000000000000001"},
        {Arg::fixed(123456789012345.678, 4), "123456789012345.67",
         "123" + g + "456" + g + "789" + g + "012" + g + "345,67"},
        {Arg::fixed(-1e16, 1), "\u22121e16", "\u22121e16"},
        {Arg::fixed(std::numeric_limits<double>::max(), 2), "1.79769e308", "1,79769e308"},
        {Arg::fixed(-0.0, 1), "\u22120.0", "\u22120,0"},
        {Arg::fixed(-0.001, 2), "\u22120.00", "\u22120,00"},
        {Arg::fixed(12345.678, 1), "12345.7", "12" + g + "345,7"},
        {Arg::fixed(-inf, 3), "-inf", "-inf"},
        {Arg::fixed(nan, 3), "NaN", "NaN"},
        {Arg::from("1234.5"), "1234.5", "1234.5"},
        {Arg::from(std::string("{x}")), "{x}", "{x}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.arg.render(Lang::En), c.english);
        EXPECT_EQ(c.arg.render(Lang::Fr), c.french) << c.english;
        // A message writes its arguments as they render alone.
        EXPECT_EQ(render("test.arg", "({x})", {{"x", c.arg}}), "(" + c.english + ")");
    }
}

TEST(Arg, FixedTakesTheLargestPrecisionAndRefusesMore) {
    // Taken, and written with the 17 digits a double holds.
    EXPECT_EQ(Arg::fixed(1.0, Arg::max_precision).render(Lang::En), "1.0000000000000000");
    // A whole part of zero does not count towards the 17 digits, so 0.5 gets 17 decimals where 1.0
    // gets 16.
    EXPECT_EQ(Arg::fixed(0.5, Arg::max_precision).render(Lang::En), "0.50000000000000000");
    try {
        (void)Arg::fixed(1.0, Arg::max_precision + 1).render(Lang::En);
        // Reached only when nothing was thrown, so a missing error cannot pass unnoticed.
        FAIL() << "no error for an excessive precision";
    } catch (const ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "Arg::Fixed: precision must be at most 65535, got 65536");
    }
}

// Converts only an optional hyphen, at least one digit, and an optional point with any digits
// after it; all other input comes back unchanged. Hence "12." becomes "12,", but ".5", "+12" and
// "1.2.3" stay. Exponent forms stay too, although an Arg rendered in French writes them with a
// comma.
TEST(FrenchNumber, Forms) {
    const std::string g = std::string(nnbsp);
    struct Case {
        std::string_view english;
        std::string french;
    };
    // For "-1234567.25" the whole part is grouped from the right into 1, 234 and 567, the hyphen
    // becomes the minus sign and the point a comma.
    const Case cases[] = {
        {"1234", "1" + g + "234"},
        {"-1234567.25", "\u22121" + g + "234" + g + "567,25"},
        {"-0.05", "\u22120,05"},
        {"999", "999"},
        {"123456", "123" + g + "456"},
        {"12.", "12,"},
        {"1.5e-7", "1.5e-7"},
        {"NaN", "NaN"},
        {"inf", "inf"},
        {"-inf", "-inf"},
        {"+12", "+12"},
        {"1,5", "1,5"},
        {".5", ".5"},
        {"-", "-"},
        {"--1", "--1"},
        {"1.2.3", "1.2.3"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(french_number(c.english), c.french) << c.english;
    }
}

TEST(Render, ATextArgumentLeavesNoBidirectionalControlOpen) {
    // An unterminated right-to-left override in what a user typed would
    // reverse the program's words after it.
    const std::string typed = "Dropout \u202Eof the arm";
    // U+202C closes the override directly after the argument, before the program's own colon.
    EXPECT_EQ(render("test.bidi", "{event}: Hypothetical", {{"event", Arg::from(typed)}}),
              typed + "\u202C: Hypothetical");
    // The catalogue writes the key test.bidi as test--bidi. The closing mark has to come from the
    // French path as well, not just from the English renderer.
    const ScopedCatalogue french("test--bidi = { $event } : hypothétique\n");
    const auto fr = scope(Lang::Fr);
    EXPECT_EQ(render("test.bidi", "{event}: Hypothetical", {{"event", Arg::from(typed)}}),
              typed + "\u202C : hypothétique");
}

TEST(Render, EnglishThreadRendersTheEnglishText) {
    EXPECT_EQ(render("test.english", "at least {x} of {n}",
                     {{"x", Arg::num(0.5)}, {"n", Arg::integer(1200)}}),
              "at least 0.5 of 1200");
    // localize takes no arguments and leaves braces alone: {i} stays, and {{x}} is not reduced to
    // {x} as render would do.
    EXPECT_EQ(localize("test.label", "Arm {i} {{x}}"), "Arm {i} {{x}}");
}

TEST(Render, MissingFrenchKeyFallsBackToEnglishAndIsRecordedOnce) {
    // Must be a key that the catalogue does not hold, or no fallback would take place.
    const std::string key = "test.message-service.absent-key";
    auto french = scope(Lang::Fr);
    for (int i = 0; i < 3; ++i) {
        // The fallback is English throughout: 12345 has no group space and 0.5 keeps its point,
        // although French is open on the thread.
        EXPECT_EQ(render(key, "{n} of {x}", {{"n", Arg::integer(12345)}, {"x", Arg::real(0.5)}}),
                  "12345 of 0.5");
    }
    // localize falls back and records the key just as render does.
    EXPECT_EQ(localize(key + ".label", "Arm {i}"), "Arm {i}");
    const auto missing = missing_keys();
    // Three renders of the same key leave a single entry.
    EXPECT_EQ(missing.count(key), 1u);
    EXPECT_EQ(missing.count(key + ".label"), 1u);
}

// Eight workers each render 50 keys four times, so every key is reported missing 32 times, with
// threads competing to add it first.
TEST(Render, MissingKeysAreRecordedSafelyFromManyThreads) {
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t) {
        workers.emplace_back([] {
            // Each worker has to open French itself, as it would not inherit the language from the
            // thread that starts it.
            auto french = scope(Lang::Fr);
            for (int i = 0; i < 200; ++i) {
                (void)render("test.concurrent." + std::to_string(i % 50), "x");
            }
        });
    }
    // All workers must have finished before the record is read, and destroying a thread that is
    // still joinable would end the program.
    for (auto& w : workers)
        w.join();
    const auto missing = missing_keys();
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(missing.count("test.concurrent." + std::to_string(i)), 1u);
}

}  // namespace
}  // namespace sorvelt::i18n
