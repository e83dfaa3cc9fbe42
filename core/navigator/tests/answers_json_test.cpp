// The JSON of the navigator's answers and of a scenario's navigator path.

#include <gtest/gtest.h>

#include <string>

#include "core/json/codec.hpp"
#include "core/json/read.hpp"
#include "core/navigator/answers.hpp"

namespace sorvelt {
namespace {

// The least that can be read: two ids, both optionals unanswered, no modifiers. Objects with
// explicit nulls, objects with an unknown field and shortened arrays below must all equal it.
const Answers binary_paired{"binary", "paired", std::nullopt, std::nullopt, {}};

// An object is matched by field name, so order is free and the unknown "note" is ignored. An array
// is matched by position (outcome, comparison, claim, justification, modifiers) and may stop after
// the second element; what is left off reads as unanswered.
TEST(AnswersJson, ReadsObjectsAndArraysOfTwoToFiveFields) {
    struct Case {
        std::string_view text;
        Answers expected;
    };
    // The repeated "dropout" must come back twice and in place: reading neither sorts nor removes
    // duplicates, and the resolver's notes depend on the order answered.
    const Case cases[] = {
        {R"({"outcome":"binary","comparison":"paired"})", binary_paired},
        {R"({"outcome":"binary","comparison":"paired","note":"ignored","claim":null,)"
         R"("justification":null})",
         binary_paired},
        {R"({"modifiers":["dropout","interim_look","dropout"],"justification":"precision",)"
         R"("claim":"equivalent","comparison":"two_parallel","outcome":"measurement"})",
         {"measurement", "two_parallel", "equivalent", "precision",
          {"dropout", "interim_look", "dropout"}}},
        {R"(["binary","paired"])", binary_paired},
        {R"(["binary","paired",null])", binary_paired},
        {R"(["binary","paired","differ",null])", {"binary", "paired", "differ", std::nullopt, {}}},
        {R"(["binary","paired",null,"heuristic",["dropout"]])",
         {"binary", "paired", std::nullopt, "heuristic", {"dropout"}}},
        // The ids are not checked here.
        {R"({"outcome":"weight","comparison":""})", {"weight", "", std::nullopt, std::nullopt, {}}},
    };
    for (const Case& c : cases) {
        const auto answers = json::from_text<Answers>(c.text);
        // ASSERT leaves the test on failure, because the next line dereferences the result. The
        // streamed text is evaluated only on failure, so error() is not asked of a successful
        // read.
        ASSERT_TRUE(answers) << c.text << ": " << answers.error().message;
        EXPECT_EQ(*answers, c.expected) << c.text;
    }
}

// Messages are compared whole, so a change of wording in the reader fails here. They name the
// field at fault, or the struct when the fault is in the value as a whole.
TEST(AnswersJson, RefusesMissingRepeatedAndMistypedFieldsAndBadLengths) {
    struct Case {
        std::string_view text;
        std::string message;
    };
    // The second "outcome" is refused although it repeats the same value. Array lengths are held
    // at both ends, 1 being too short and 6 too long. A claim may be null, yet the number 3 is
    // still reported as a missing string.
    const Case cases[] = {
        {R"({"outcome":"binary"})", R"(missing field "comparison")"},
        {R"({"comparison":"paired"})", R"(missing field "outcome")"},
        {R"({"outcome":"binary","comparison":"paired","outcome":"binary"})",
         R"(duplicate field "outcome" in Answers)"},
        {R"(["binary"])", "invalid length 1, expected struct Answers with 2 to 5 elements"},
        {R"(["binary","paired",null,null,[],"x"])",
         "invalid length 6, expected struct Answers with 2 to 5 elements"},
        {R"("binary")", R"(invalid type for "Answers": expected struct Answers, got a string)"},
        {R"({"outcome":"binary","comparison":"paired","claim":3})",
         R"(invalid type for "claim": expected a string, got an integer)"},
        {R"({"outcome":"binary","comparison":"paired","modifiers":"dropout"})",
         R"(invalid type for "modifiers": expected an array of strings, got a string)"},
        {R"([1,"paired"])", R"(invalid type for "outcome": expected a string, got an integer)"},
    };
    for (const Case& c : cases) {
        const auto answers = json::from_text<Answers>(c.text);
        ASSERT_FALSE(answers) << c.text;
        EXPECT_EQ(answers.error().message, c.message) << c.text;
    }
}

// Unlike reading, which lets optional fields be absent, writing puts out five keys in a fixed
// order: null for an unanswered claim or justification and [] for no modifiers.
TEST(AnswersJson, WritesEveryKeyInOrderWithNullForWhatIsUnanswered) {
    EXPECT_EQ(json::to_compact(binary_paired),
              R"({"outcome":"binary","comparison":"paired","claim":null,"justification":null,)"
              R"("modifiers":[]})");
    const Answers full{"measurement", "paired", "equivalent", "smallest_effect",
                       {"highly_variable", "dropout"}};
    EXPECT_EQ(json::to_pretty(full), R"({
  "outcome": "measurement",
  "comparison": "paired",
  "claim": "equivalent",
  "justification": "smallest_effect",
  "modifiers": [
    "highly_variable",
    "dropout"
  ]
})");
    // With both optionals and two modifiers filled in, a field lost or swapped by either the
    // writer or the reader would show here.
    EXPECT_EQ(json::from_text<Answers>(json::to_compact(full)), full);
}

// The nested answers follow the rules tested above, including the array form, but the path itself
// must be an object with all three of its fields.
TEST(NavigatorPathJson, RoundTripsAndRequiresItsThreeFields) {
    const NavigatorPath path{{"measurement", "two_parallel", std::nullopt, "precision", {}},
                             1,
                             "means-two-sample-welch"};
    const std::string compact = json::to_compact(path);
    EXPECT_EQ(compact,
              R"({"answers":{"outcome":"measurement","comparison":"two_parallel","claim":null,)"
              R"("justification":"precision","modifiers":[]},"table_version":1,)"
              R"("recommended":"means-two-sample-welch"})");
    EXPECT_EQ(json::from_text<NavigatorPath>(compact), path);
    EXPECT_EQ(json::from_text<NavigatorPath>(json::to_pretty(path)), path);

    struct Case {
        std::string_view text;
        std::string message;
    };
    // 4294967296 is one more than 32 unsigned bits can hold and is refused as out of range rather
    // than wrapped to 0; -1 gets a message of its own.
    const Case cases[] = {
        {R"({"answers":["binary","paired"],"recommended":"x"})",
         R"(missing field "table_version")"},
        {R"({"table_version":1,"recommended":"x"})", R"(missing field "answers")"},
        {R"({"answers":["binary","paired"],"table_version":-1,"recommended":"x"})",
         R"(invalid value for "table_version": expected a non-negative integer)"},
        {R"({"answers":["binary","paired"],"table_version":4294967296,"recommended":"x"})",
         R"(integer out of range for "table_version")"},
        {R"([["binary","paired"],1,"x"])",
         R"(invalid type for "NavigatorPath": expected struct NavigatorPath, got an array)"},
    };
    for (const Case& c : cases) {
        const auto read = json::from_text<NavigatorPath>(c.text);
        ASSERT_FALSE(read) << c.text;
        EXPECT_EQ(read.error().message, c.message) << c.text;
    }
    // The largest 32-bit value, 4294967295, is still read, and the unknown field "by" does not
    // stand in the way.
    const auto extra = json::from_text<NavigatorPath>(
        R"({"answers":["binary","paired"],"table_version":4294967295,"recommended":"x","by":"me"})");
    ASSERT_TRUE(extra) << extra.error().message;
    EXPECT_EQ(extra->table_version, 4294967295u);
}

// Two ways to have no path are kept apart: a member written as null is found and reads as an empty
// optional, while an absent member gives a null pointer and there is nothing to read.
TEST(NavigatorPathJson, AScenarioWithoutAPathOrWithNullHasNone) {
    const auto scenario = json::parse(R"({"name":"A","navigator":null})");
    const auto fields = json::Fields::open(*scenario, "Scenario");
    const json::Value* member = fields->find("navigator");
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(json::from_value<std::optional<NavigatorPath>>(*member), std::nullopt);
    EXPECT_EQ(fields->find("absent"), nullptr);
    const auto present = json::parse(
        R"({"answers":["binary","paired"],"table_version":1,"recommended":"proportions-paired-mcnemar-z"})");
    const auto path = json::from_value<std::optional<NavigatorPath>>(*present);
    // Two levels are checked: that the read succeeded, and that the optional it gave holds a path.
    // The next line dereferences both.
    ASSERT_TRUE(path && path->has_value());
    EXPECT_EQ((*path)->recommended, "proportions-paired-mcnemar-z");
}

}  // namespace
}  // namespace sorvelt
