/*
 * Fixes the exact JSON of a warning, its way back from compact text, pretty text and a value tree,
 * and the wording of the reader's errors. The texts are compared whole, so a change to key order,
 * spacing or an error message fails here.
 */
#include <gtest/gtest.h>

#include "core/values/warning.hpp"

namespace sorvelt {
namespace {

using json::from_text;
using json::from_value;
using json::to_compact;
using json::to_pretty;
using json::to_value;

TEST(Warning, BuildersAndWrittenForm) {
    const Warning about =
        Warning::about("atypical_value", "alpha", "alpha of 0.2 is outside 0.01–0.05");
    EXPECT_EQ(
        to_compact(about),
        R"({"code":"atypical_value","param_id":"alpha","message":"alpha of 0.2 is outside 0.01–0.05"})");
    // Without a parameter the key is still written, as null, so the object has the same three keys
    // in both cases.
    const Warning general = Warning::general("simulation_se_above_target", "se 0.01");
    EXPECT_FALSE(general.param_id.has_value());
    EXPECT_EQ(to_compact(general),
              R"({"code":"simulation_se_above_target","param_id":null,"message":"se 0.01"})");
    EXPECT_EQ(to_pretty(general),
              "{\n  \"code\": \"simulation_se_above_target\",\n  \"param_id\": null,\n  "
              "\"message\": \"se 0.01\"\n}");
}

TEST(Warning, RoundTripsThroughEveryForm) {
    // The first message needs escapes for its quotes and newline and holds a letter outside ASCII;
    // the second is empty, which must come back as an empty text.
    const Warning warnings[] = {
        Warning::about("atypical_value", "alpha", "é \"quoted\"\n"),
        Warning::general("x", ""),
    };
    for (const Warning& w : warnings) {
        EXPECT_EQ(*from_text<Warning>(to_compact(w)), w);
        EXPECT_EQ(*from_text<Warning>(to_pretty(w)), w);
        EXPECT_EQ(*from_value<Warning>(to_value(w)), w);
    }
}

TEST(Warning, Reader) {
    const auto bare = from_text<Warning>(R"({"code":"x","message":"y"})");
    ASSERT_TRUE(bare.has_value());
    EXPECT_FALSE(bare->param_id.has_value());
    EXPECT_EQ(to_compact(*bare), R"({"code":"x","param_id":null,"message":"y"})");

    // The keys come in another order, with an unknown one among them, and the null param_id must
    // equal an absent one.
    const auto extra =
        from_text<Warning>(R"({"message":"y","extra":[1],"param_id":null,"code":"x"})");
    ASSERT_TRUE(extra.has_value());
    EXPECT_EQ(*extra, Warning::general("x", "y"));

    struct Refused {
        std::string_view text;
        std::string_view error;
    };
    // Every text has a single fault, so the expected error does not depend on which check the
    // reader makes first.
    const Refused refused[] = {
        {R"({"code":"x"})", "missing field \"message\""},
        {R"({"message":"y"})", "missing field \"code\""},
        {R"({"code":"x","message":"y","param_id":3})",
         "invalid type for \"param_id\": expected a string, got an integer"},
        {R"({"code":"x","message":null})",
         "invalid type for \"message\": expected a string, got null"},
        {R"({"code":"x","code":"x","message":"y"})", "duplicate field \"code\" in Warning"},
        {R"(["x"])", "invalid type for \"Warning\": expected an object, got an array"},
    };
    for (const Refused& r : refused) {
        const auto w = from_text<Warning>(r.text);
        // The error may be read only once the result is known to hold one, hence ASSERT; the text
        // is printed because the loop shares one assertion.
        ASSERT_FALSE(w.has_value()) << r.text;
        EXPECT_EQ(w.error().message, r.error) << r.text;
    }
}

}  // namespace
}  // namespace sorvelt
