/*
 * Checks reading and writing of ComputeRequest as JSON: which keys may be left out, which forms
 * are refused, and that a written request reads back equal. Requests go through compact text,
 * pretty text and a JSON value, so the three paths are held to the same result. The last test
 * covers the list of scenario requests, in which each request is paired with an id.
 */
#include <gtest/gtest.h>

#include "core/values/compute_request.hpp"

namespace sorvelt {
namespace {

using json::from_text;
using json::to_compact;

TEST(ComputeRequest, MinimalRequestReadsAndWritesWithDefaults) {
    auto r = from_text<ComputeRequest>(R"({"method_id":"m","target":"power","values":{}})");
    ASSERT_TRUE(r.has_value()) << r.error().message;
    EXPECT_TRUE(r->modifiers.empty());
    EXPECT_FALSE(r->seed.has_value());
    EXPECT_FALSE(r->simulation.has_value());
    // Absent parts are not treated alike on writing: modifiers becomes an empty list, seed becomes
    // null, and simulation loses its key. The empty values object comes back with its three maps
    // spelled out.
    EXPECT_EQ(to_compact(*r),
              R"({"method_id":"m","modifiers":[],"target":"power","values":{"values":{},"units":{},"variants":{}},"seed":null})");
}

TEST(ComputeRequest, FreshScenarioRequestRoundTrips) {
    const ComputeRequest fresh;
    EXPECT_EQ(*from_text<ComputeRequest>(to_compact(fresh)), fresh);
}

TEST(ComputeRequest, SeedZeroAndMaximumSurvive) {
    ComputeRequest r;
    r.method_id = "x";
    r.seed = 0;
    // Zero is a real seed and must not be confused with an absent one.
    EXPECT_EQ(from_text<ComputeRequest>(to_compact(r))->seed, std::optional<std::uint64_t>(0));
    // The largest seed, 2^64 - 1, lies far beyond 2^53, up to which a double holds each integer
    // exactly. It must pass through as an integer or its last digits would change.
    r.seed = UINT64_MAX;
    const std::string text = to_compact(r);
    EXPECT_NE(text.find("\"seed\":18446744073709551615"), std::string::npos);
    EXPECT_EQ(from_text<ComputeRequest>(text)->seed, std::optional<std::uint64_t>(UINT64_MAX));
}

TEST(ComputeRequest, FullRequestRoundTripsThroughEveryForm) {
    ComputeRequest r;
    r.method_id = "means-two-sample-t";
    // A repeated modifier is neither merged nor refused at this stage; the list comes back with
    // its order and length.
    r.modifiers = {ModifierSpec{"dropout"}, ModifierSpec{"dropout"}, ModifierSpec{"nope"}};
    r.target = InferenceTarget::duration;
    r.values.set("alpha", 0.05).select_variant("effect", "difference");
    r.values.units["sd"] = "mg";
    r.seed = 42;
    r.simulation = SimulationSpec{5000, 0.01};
    EXPECT_EQ(*from_text<ComputeRequest>(to_compact(r)), r);
    EXPECT_EQ(*from_text<ComputeRequest>(json::to_pretty(r)), r);
    EXPECT_EQ(*json::from_value<ComputeRequest>(json::to_value(r)), r);
    EXPECT_NE(to_compact(r).find(R"("seed":42,"simulation":{"replications":5000,"target_mc_se":0.01}})"),
              std::string::npos);
}

TEST(ComputeRequest, RefusedForms) {
    // In order: no values, no method_id, a hyphen in the target's name, then five bad seeds
    // counting from -1 to 2^64, with 1.0 and 1e3 refused although they are whole. A null modifiers
    // is refused although a missing one is accepted, and so is a repeated key.
    const char* refused[] = {
        R"({"method_id":"m","target":"power"})",
        R"({"target":"power","values":{}})",
        R"({"method_id":"m","target":"sample-size","values":{}})",
        R"({"method_id":"m","target":"power","values":{},"seed":-1})",
        R"({"method_id":"m","target":"power","values":{},"seed":1.0})",
        R"({"method_id":"m","target":"power","values":{},"seed":1e3})",
        R"({"method_id":"m","target":"power","values":{},"seed":18446744073709551616})",
        R"({"method_id":"m","target":"power","values":{},"modifiers":null})",
        R"({"method_id":"m","method_id":"m","target":"power","values":{}})",
    };
    for (const char* text : refused) EXPECT_FALSE(from_text<ComputeRequest>(text).has_value()) << text;
}

TEST(ComputeRequest, UnknownKeysAreIgnoredAndNullsAreAbsent) {
    auto r = from_text<ComputeRequest>(
        R"({"method_id":"m","target":"power","values":{},"later":[1],"seed":null,"simulation":null})");
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->seed.has_value());
    EXPECT_FALSE(r->simulation.has_value());
}

TEST(ScenarioRequests, PairsKeepOrderAndMustBeTwoElementArrays) {
    const std::string req = R"({"method_id":"m","target":"power","values":{}})";
    auto ok = json::parse("[[\"s2\"," + req + "],[\"s1\"," + req + "]]");
    auto pairs = json::read_scenario_requests(*ok);
    ASSERT_TRUE(pairs.has_value());
    ASSERT_EQ(pairs->size(), 2u);
    // s2 was given first and stays first, so the pairs are not sorted by id.
    EXPECT_EQ((*pairs)[0].first, "s2");
    EXPECT_TRUE(json::read_scenario_requests(*json::parse("[]"))->empty());
    // Refused in turn: an object in place of a pair, a pair with a third element, and an id that
    // is a number.
    EXPECT_FALSE(json::read_scenario_requests(*json::parse("[{\"s1\":" + req + "}]")).has_value());
    EXPECT_FALSE(json::read_scenario_requests(*json::parse("[[\"s1\"," + req + ",3]]")).has_value());
    EXPECT_FALSE(json::read_scenario_requests(*json::parse("[[1," + req + "]]")).has_value());
}

}  // namespace
}  // namespace sorvelt
