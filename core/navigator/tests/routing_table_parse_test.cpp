// Reading the routing table from TOML: the records and their defaults, keys
// the schema does not define, and every failure as the reader's message
// inside "routing table: …".

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/navigator/routing_table.hpp"
#include "core/navigator/tests/small_tables.hpp"

namespace sorvelt {
namespace {

using navigator_testing::minimal;

// The minimal text with the first occurrence of `from` replaced by `to`.
std::string edited(std::string_view from, std::string_view to) {
    // A private copy, because `minimal` is shared by the tests and each case needs its own changed
    // text.
    std::string text(minimal);
    // The first occurrence counts: a piece that stands in several questions is changed in the
    // earliest one, so `from` must be long enough to single out its place.
    const std::size_t at = text.find(from);
    // An EXPECT, since a fatal assertion cannot stand in a function that returns a value. When the
    // piece is absent the failure names it, and the replace below then throws std::out_of_range
    // for the position npos.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

std::string with(std::string_view tail) { return std::string(minimal) + std::string(tail); }

// Pins what an absent key becomes: an empty string for a text, false for `multiple`, an empty list
// for the record arrays, and nullopt for `modifier`.
TEST(RoutingTableParse, TheSmallestTableLoadsWithEveryDefault) {
    const auto table = RoutingTable::parse(minimal);
    // Fatal, because the lines below dereference the result. The streamed message is evaluated
    // when the check fails, so `error()` is not read on a table that loaded.
    ASSERT_TRUE(table) << table.error().message;
    EXPECT_EQ(table->version, 1u);
    ASSERT_EQ(table->questions.size(), 5u);
    const Question& outcome = table->questions[0];
    EXPECT_EQ(outcome.id, "outcome");
    EXPECT_EQ(outcome.help, "");
    EXPECT_FALSE(outcome.multiple);
    // In order: id, label, detail, consequence, modifier. The two absent texts are empty strings,
    // while the absent modifier is nullopt and so stays distinct from a modifier given as "".
    EXPECT_EQ(outcome.options[0], (Option_{"measurement", "A measurement", "", "", std::nullopt}));
    // The fifth question gives `multiple = true` and its option a modifier, so these two lines
    // show that a written value replaces the default.
    EXPECT_TRUE(table->questions[4].multiple);
    EXPECT_EQ(table->questions[4].options[0].modifier, "dropout");
    EXPECT_TRUE(table->routes.empty());
    EXPECT_TRUE(table->unrouted.empty());
    EXPECT_TRUE(table->search_only.empty());
    EXPECT_EQ(table->heuristic,
              (Heuristic{"pilot-main-trial-ucl", {}, "A rule of thumb from a pilot."}));
}

// Covers each record type and each optional key at once. Arrays must keep the order of the text,
// while `refuse` and `preset` are compared as keyed tables, whatever order their keys were written
// in.
TEST(RoutingTableParse, ReadsEveryRecordInDocumentOrderAndTheKeyedTablesByKey) {
    // Position carries meaning in this text. The first key comes before any header, so it belongs
    // to the heuristic. After that, `[routes.refuse]` attaches to the latest `[[routes]]`, and
    // `[routes.when.refuse]` to the latest `[[routes.when]]`. Moving a header therefore moves its
    // keys to another record.
    const auto table = RoutingTable::parse(with(R"(alternatives = ["pilot-main-trial-nct"]
[[routes]]
outcome = "measurement"
comparison = "two_parallel"
kernel = "means-two-sample-pooled"
alternatives = ["means-two-sample-welch", "means-mann-whitney"]
why = "Two independent means."
absorbs = ["dropout"]
[routes.refuse]
precise = "No interval."
differ = "No test."
[routes.preset.non_inferior]
variance = "score"
[routes.preset.equivalent]
variance = "score"
frame = "equivalence"
[[routes.when]]
claim = "precise"
kernel = "means-two-sample-welch"
why = "Welch's interval."
[[routes.when]]
modifier = "baseline_covariate"
kernel = "ancova"
alternatives = ["means-two-sample-pooled"]
why = "An analysis of covariance."
absorbs = ["differ"]
[routes.when.refuse]
equivalent = "Not with a covariate."
[routes.when.preset.differ]
tails = "two_sided"
[[routes.when]]
justification = "smallest_effect"
kernel = "means-one-sample"
why = "W."
[[unrouted]]
outcome = "measurement"
comparison = "single_arm_early_stopping"
because = "No single-arm design decides a measurement."
suggest = ["means-one-sample", "phase2-simon-two-stage"]
[[unrouted]]
outcome = "time_to_event"
comparison = "paired"
because = "No paired survival."
[[search_only]]
kernel = "means-crossover-williams"
because = "A structure the questions do not ask about."
)"));
    ASSERT_TRUE(table) << table.error().message;
    // Proof that the key before the first header reached the heuristic and not the document's
    // root.
    EXPECT_EQ(table->heuristic.alternatives, (std::vector<std::string>{"pilot-main-trial-nct"}));
    ASSERT_EQ(table->routes.size(), 1u);
    const Route& r = table->routes[0];
    EXPECT_EQ(r.outcome, "measurement");
    EXPECT_EQ(r.comparison, "two_parallel");
    EXPECT_EQ(r.kernel, "means-two-sample-pooled");
    EXPECT_EQ(r.alternatives,
              (std::vector<std::string>{"means-two-sample-welch", "means-mann-whitney"}));
    EXPECT_EQ(r.why, "Two independent means.");
    EXPECT_EQ(r.absorbs, (std::vector<std::string>{"dropout"}));
    // The text gives `precise` before `differ`.
    EXPECT_EQ(r.refuse, (Refusals{{"differ", "No test."}, {"precise", "No interval."}}));
    // Two levels of keys: the claim, then the choices set for it. `equivalent` has two choices and
    // `non_inferior` one, so a reader that kept a single choice per claim would fail here.
    EXPECT_EQ(r.preset, (Presets{{"equivalent", {{"frame", "equivalence"}, {"variance", "score"}}},
                                 {"non_inferior", {{"variance", "score"}}}}));
    ASSERT_EQ(r.when.size(), 3u);
    // The first three fields are the possible triggers: claim, modifier, justification. One is set
    // and the others must be nullopt, not empty strings. The three empty braces at the end are
    // absorbs, refuse and preset.
    EXPECT_EQ(r.when[0], (Override{"precise", std::nullopt, std::nullopt, "means-two-sample-welch",
                                   {}, "Welch's interval.", {}, {}, {}}));
    // The refusal and the preset stand under the second `[[routes.when]]`, so they must appear
    // here and neither on the override before nor on the route itself.
    EXPECT_EQ(r.when[1],
              (Override{std::nullopt, "baseline_covariate", std::nullopt, "ancova",
                        {"means-two-sample-pooled"}, "An analysis of covariance.", {"differ"},
                        {{"equivalent", "Not with a covariate."}}, {{"differ", {{"tails", "two_sided"}}}}}));
    EXPECT_EQ(r.when[2].justification, "smallest_effect");
    ASSERT_EQ(table->unrouted.size(), 2u);
    EXPECT_EQ(table->unrouted[0].suggest,
              (std::vector<std::string>{"means-one-sample", "phase2-simon-two-stage"}));
    // The second entry leaves `suggest` out, which gives an empty list and no error.
    EXPECT_TRUE(table->unrouted[1].suggest.empty());
    EXPECT_EQ(table->search_only,
              (std::vector<SearchOnly>{{"means-crossover-williams",
                                        "A structure the questions do not ask about."}}));
}

// The lenient side of the reader: limits that are still inside the range, empty lists, undefined
// keys, extra questions and any order of questions. It looks questions up by id, so a late
// `outcome` satisfies the check although it stands sixth.
TEST(RoutingTableParse, LoadsWhatTheSchemaAllows) {
    struct Case {
        std::string name;
        std::string text;
    };
    // The checks after the loop pick cases 0, 1 and 2 by position, so a new case belongs at the
    // end.
    const Case cases[] = {
        {"the largest version", edited("version = 1", "version = 4294967295")},
        {"an empty list of options", edited(R"([[questions.options]]
id = "measurement"
label = "A measurement"
)", "options = []\n")},
        {"keys the schema does not define, anywhere", with(R"(note = "ignored"
[extras]
anything = [1, 2.5, true]
[[routes]]
outcome = "measurement"
comparison = "two_parallel"
kernel = "k"
why = "w"
reviewer = "ignored"
[[routes.when]]
kernel = "k2"
why = "an override with no trigger"
comment = { nested = "ignored" }
)")},
        {"a sixth question with another id", with(R"([[questions]]
id = "setting"
prompt = "Where?"
options = []
)")},
        {"questions in another order", edited("id = \"outcome\"", "id = \"outcomes\"") + R"(
[[questions]]
id = "outcome"
prompt = "Late."
options = []
)"},
    };
    // Non-fatal inside the loop, so one refused text does not hide the results of the others.
    for (const Case& c : cases) {
        const auto table = RoutingTable::parse(c.text);
        EXPECT_TRUE(table) << c.name << ": " << table.error().message;
    }
    // 4294967295 is 2^32 - 1. One more is refused in the test below, so the two cases fix the
    // upper bound from both sides.
    EXPECT_EQ(RoutingTable::parse(cases[0].text)->version, std::numeric_limits<std::uint32_t>::max());
    // `options = []` counts as given. Leaving the key out altogether is an error.
    EXPECT_TRUE(RoutingTable::parse(cases[1].text)->questions[0].options.empty());
    const auto ignored = RoutingTable::parse(cases[2].text);
    // The reader accepts an override without a trigger and leaves all three fields nullopt. That
    // each override has exactly one is a rule checked on the shipped table, not by `parse`.
    EXPECT_EQ(ignored->routes[0].when[0].claim, std::nullopt);
    EXPECT_EQ(ignored->routes[0].when[0].modifier, std::nullopt);
    EXPECT_EQ(ignored->routes[0].when[0].justification, std::nullopt);
}

// Two required questions go missing at once, to show which of them is reported.
std::string no_comparison_nor_modifiers() {
    std::string text = edited("id = \"comparison\"", "id = \"comparisons\"");
    // 16 is the length of `id = "modifiers"`: five characters up to the quote, nine letters and
    // two quotes. The second change is made here by hand because `edited` starts again from the
    // minimal text and would undo the first.
    return text.replace(text.find("id = \"modifiers\""), 16, "id = \"modifier\"");
}

// Messages are compared whole, so wording, key path and line number are all part of the contract.
// A number of the wrong size is an invalid value (-1), one of another TOML type an invalid type
// (1.0). With several faults in one text, the first in check order is reported.
TEST(RoutingTableParse, RefusesWithTheReadersMessageNamingTheKeyOrTheKinds) {
    struct Case {
        std::string name;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"no version", edited("version = 1\n", ""),
         "routing table: missing field `version` in the document"},
        {"no questions, and no heuristic either", "version = 1\n",
         "routing table: missing field `questions` in the document"},
        {"no heuristic", edited("[heuristic]", "[heuristics]"),
         "routing table: missing field `heuristic` in the document"},
        {"a negative version", edited("version = 1", "version = -1"),
         "routing table: invalid value for `version` at line 1: expected a 32-bit unsigned "
         "integer, found -1"},
        {"a version above 32 bits", edited("version = 1", "version = 4294967296"),
         "routing table: invalid value for `version` at line 1: expected a 32-bit unsigned "
         "integer, found 4294967296"},
        {"a fractional version", edited("version = 1", "version = 1.0"),
         "routing table: invalid type for `version` at line 1: expected a 32-bit unsigned "
         "integer, found a floating-point number"},
        {"a question without options",
         edited("[[questions.options]]\nid = \"measurement\"\nlabel = \"A measurement\"\n", ""),
         "routing table: missing field `options` in `questions[0]` at line 2"},
        {"a question without id or prompt: the first in field order",
         edited("id = \"comparison\"\nprompt = \"How will you compare?\"\n", ""),
         "routing table: missing field `id` in `questions[1]` at line 8"},
        {"an option without a label", edited("label = \"That the groups differ\"\n", ""),
         "routing table: missing field `label` in `questions[2].options[0]` at line 17"},
        {"multiple given as a string", edited("multiple = true", "multiple = \"yes\""),
         "routing table: invalid type for `questions[4].multiple` at line 29: expected a "
         "boolean, found a string"},
        {"questions given as a string", "version = 1\nquestions = \"five\"\n",
         "routing table: invalid type for `questions` at line 2: expected an array of Question "
         "tables, found a string"},
        {"a heuristic given as an array",
         edited("[heuristic]", "[ignored]").replace(0, 12, "version = 1\nheuristic = [1]\n"),
         "routing table: invalid type for `heuristic` at line 2: expected a Heuristic table, "
         "found an array"},
        {"a modifier given as an integer", edited("modifier = \"dropout\"", "modifier = 7"),
         "routing table: invalid type for `questions[4].options[0].modifier` at line 33: "
         "expected a string, found an integer"},
        {"a route without kernel", with("[[routes]]\noutcome = \"a\"\ncomparison = \"b\"\nwhy = \"w\"\n"),
         "routing table: missing field `kernel` in `routes[0]` at line 37"},
        {"alternatives given as a string",
         with("[[routes]]\noutcome = \"a\"\ncomparison = \"b\"\nkernel = \"k\"\nalternatives = "
              "\"x\"\nwhy = \"w\"\n"),
         "routing table: invalid type for `routes[0].alternatives` at line 41: expected an "
         "array of strings, found a string"},
        {"an alternative that is no string",
         with("[[routes]]\noutcome = \"a\"\ncomparison = \"b\"\nkernel = \"k\"\nalternatives = "
              "[\"x\", 2]\nwhy = \"w\"\n"),
         "routing table: invalid type for `routes[0].alternatives[1]` at line 41: expected a "
         "string, found an integer"},
        {"a refusal that is no sentence",
         with("[[routes]]\noutcome = \"a\"\ncomparison = \"b\"\nkernel = \"k\"\nwhy = \"w\"\n"
              "[routes.refuse]\nprecise = false\n"),
         "routing table: invalid type for `routes[0].refuse.precise` at line 43: expected a "
         "string, found a boolean"},
        {"a preset that is no table",
         with("[[routes]]\noutcome = \"a\"\ncomparison = \"b\"\nkernel = \"k\"\nwhy = \"w\"\n"
              "[routes.preset]\nequivalent = \"score\"\n"),
         "routing table: invalid type for `routes[0].preset.equivalent` at line 43: expected a "
         "table of choice parameter ids to choice ids, found a string"},
        {"an override without why",
         with("[[routes]]\noutcome = \"a\"\ncomparison = \"b\"\nkernel = \"k\"\nwhy = \"w\"\n"
              "[[routes.when]]\nclaim = \"precise\"\nkernel = \"k2\"\n"),
         "routing table: missing field `why` in `routes[0].when[0]` at line 42"},
        {"an unrouted entry without because",
         with("[[unrouted]]\noutcome = \"a\"\ncomparison = \"b\"\n"),
         "routing table: missing field `because` in `unrouted[0]` at line 37"},
        {"a search-only entry without kernel", with("[[search_only]]\nbecause = \"b\"\n"),
         "routing table: missing field `kernel` in `search_only[0]` at line 37"},
        {"a key given twice", edited("label = \"A measurement\"", "label = \"A\"\nlabel = \"B\""),
         "routing table: Error while parsing key-value pair: cannot redefine existing string "
         "'label' at line 8, column 9"},
        {"a table given twice", with("[heuristic]\nkernel = \"other\"\n"),
         "routing table: Error while parsing table header: cannot redefine existing table "
         "'heuristic' at line 37, column 1"},
        {"malformed TOML", edited("version = 1", "version = "),
         "routing table: Error while parsing key-value pair: expected value, saw '\\n' at line "
         "1, column 11"},
        {"no claim question", edited("id = \"claim\"", "id = \"claims\""),
         "routing table: no `claim` question"},
        {"no comparison and no modifiers question: the first in check order",
         no_comparison_nor_modifiers(), "routing table: no `comparison` question"},
    };
    for (const Case& c : cases) {
        const auto table = RoutingTable::parse(c.text);
        // Fatal, since `error()` may be read only when parsing failed. The first text that loads
        // against expectation ends the test.
        ASSERT_FALSE(table) << c.name;
        EXPECT_EQ(table.error().message, c.message) << c.name;
    }
}

}  // namespace
}  // namespace sorvelt
