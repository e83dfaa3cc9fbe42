/*
 * Covers the JSON forms of Answers and of NavigatorPath, which wraps an Answers with a table
 * version and a recommended id. The reader takes Answers as an object or as an array in field
 * order, while the writer produces the object form with its keys in a fixed order. Values are
 * written, read back and compared, and refusals are checked by their exact message.
 */
#include <gtest/gtest.h>

#include "core/values/navigator_path.hpp"

namespace sorvelt {
namespace {

using json::from_text;
using json::to_compact;

TEST(Answers, ReadsTheObjectAndTheArrayFormsAlike) {
    // Outcome and comparison are required. An absent claim or justification reads the same as
    // null, and absent modifiers read as an empty list.
    const Answers plain{"binary", "paired", std::nullopt, std::nullopt, {}};
    const struct {
        const char* text;
        Answers answers;
    } cases[] = {
        {R"({"outcome":"binary","comparison":"paired"})", plain},
        {R"({"outcome":"binary","comparison":"paired","note":"ignored"})", plain},
        {R"({"outcome":"binary","comparison":"paired","claim":null,"justification":null})", plain},
        {R"(["binary","paired"])", plain},
        {R"(["binary","paired",null,null,[]])", plain},
        {R"(["binary","paired","superiority","effect",["dropout","interim"]])",
         Answers{"binary", "paired", "superiority", "effect", {"dropout", "interim"}}},
    };
    for (const auto& c : cases) {
        auto read = from_text<Answers>(c.text);
        ASSERT_TRUE(read.has_value()) << c.text << ": " << read.error().message;
        EXPECT_EQ(*read, c.answers) << c.text;
    }
    // The optional fields are written even when empty, as null or [], so the key set of the output
    // doesn't vary.
    EXPECT_EQ(to_compact(plain),
              R"({"outcome":"binary","comparison":"paired","claim":null,"justification":null,"modifiers":[]})");
}

TEST(Answers, RefusesAMissingFieldARepeatedKeyAndAShortArray) {
    const struct {
        const char* text;
        // Each text breaks one rule. The repeated outcome, for instance, comes with a comparison,
        // so the duplicate is what gets reported.
        const char* error;
    } cases[] = {
        {R"({"outcome":"binary"})", "missing field \"comparison\""},
        {R"({"outcome":"binary","outcome":"time","comparison":"paired"})",
         "duplicate field \"outcome\" in struct Answers"},
        {R"(["binary"])", "invalid length 1, expected struct Answers with 2 to 5 elements"},
        {R"(["binary","paired",null,null,[],"extra"])",
         "invalid length 6, expected struct Answers with 2 to 5 elements"},
        {R"("binary")", "invalid type for \"struct Answers\": expected an object, got a string"},
    };
    for (const auto& c : cases) {
        auto read = from_text<Answers>(c.text);
        ASSERT_FALSE(read.has_value()) << c.text;
        // An array needs at least the two required fields and at most all five: lengths 1 and 6
        // are the nearest ones outside that range.
        EXPECT_EQ(read.error().message, c.error);
    }
}

TEST(NavigatorPath, WritesItsKeysInOrderAndRequiresAllThree) {
    const NavigatorPath path{Answers{"continuous", "two_groups", "superiority", std::nullopt, {"dropout"}}, 3,
                             "means-two-sample-pooled"};
    const std::string text = to_compact(path);
    EXPECT_EQ(text,
              R"({"answers":{"outcome":"continuous","comparison":"two_groups","claim":"superiority",)"
              R"("justification":null,"modifiers":["dropout"]},"table_version":3,)"
              R"("recommended":"means-two-sample-pooled"})");
    EXPECT_EQ(*from_text<NavigatorPath>(text), path);
    // The nested answers use the array form here and are accepted, so the first complaint is about
    // table_version. It has no default, unlike the optional answers.
    EXPECT_EQ(from_text<NavigatorPath>(R"({"answers":["a","b"],"recommended":"x"})").error().message,
              "missing field \"table_version\"");
    // 4294967296 is 2 to the power 32, one more than an unsigned 32-bit integer holds. It is
    // refused rather than wrapped to 0.
    EXPECT_EQ(from_text<NavigatorPath>(R"({"answers":["a","b"],"table_version":4294967296,"recommended":"x"})")
                  .error()
                  .message,
              "integer out of range for \"table_version\"");
}

TEST(NavigatorPath, IsAnOptionalMemberOfAScenarioAndWritesPrettyInsideProjectFiles) {
    const NavigatorPath path{Answers{"measurement", "paired", "equivalent", std::nullopt, {"highly_variable"}}, 1,
                             "pharma-rsabe-fda"};
    // Pretty output indents by two spaces per level and puts an array element on its own line,
    // even when there is just one.
    EXPECT_EQ(json::to_pretty(path), R"({
  "answers": {
    "outcome": "measurement",
    "comparison": "paired",
    "claim": "equivalent",
    "justification": null,
    "modifiers": [
      "highly_variable"
    ]
  },
  "table_version": 1,
  "recommended": "pharma-rsabe-fda"
})");
    // The outer * unwraps the read result, not the optional: null is a successful read that yields
    // an empty optional.
    EXPECT_EQ(*json::from_text<std::optional<NavigatorPath>>("null"), std::nullopt);
    EXPECT_EQ(*json::from_text<std::optional<NavigatorPath>>(to_compact(path)), path);
    // A negative number gets a message of its own, apart from the one for a number that is too
    // large.
    EXPECT_EQ(from_text<NavigatorPath>(R"({"answers":["a","b"],"table_version":-1,"recommended":"x"})")
                  .error()
                  .message,
              "invalid value for \"table_version\": expected a non-negative integer");
}

}  // namespace
}  // namespace sorvelt
