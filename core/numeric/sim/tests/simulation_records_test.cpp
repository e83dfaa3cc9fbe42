/*
 * Fixes the JSON form of the simulation records: defaults, refused input, key order and number
 * formatting. Text is read into a record or a record written to text, and the result is compared
 * exactly, so renaming or reordering a key breaks these tests.
 */
#include <gtest/gtest.h>

#include "core/numeric/sim/simulation_records.hpp"

namespace sorvelt {
namespace {

using json::from_text;
using json::to_compact;

TEST(SimulationSpec, ReaderDefaultsAndRefusals) {
    EXPECT_EQ(*from_text<SimulationSpec>("{}"), (SimulationSpec{10000, std::nullopt}));
    EXPECT_EQ(*from_text<SimulationSpec>(R"({"target_mc_se":0.01})"), (SimulationSpec{10000, 0.01}));
    EXPECT_EQ(*from_text<SimulationSpec>(R"({"replications":5000,"target_mc_se":null})"),
              (SimulationSpec{5000, std::nullopt}));
    // A target of zero is a value of its own and must not be folded into the null that means no
    // target.
    EXPECT_EQ(*from_text<SimulationSpec>(R"({"target_mc_se":0})"), (SimulationSpec{10000, 0.0}));
    // A count must be written as a non-negative integer: 5000.0 is refused although its value is
    // whole. A repeated key is refused too, rather than letting one of the two win.
    for (const char* bad : {R"({"replications":5000.0})", R"({"replications":-1})", R"({"replications":"5000"})",
                            R"({"target_mc_se":"0.1"})", R"({"replications":1,"replications":2})"}) {
        EXPECT_FALSE(from_text<SimulationSpec>(bad).has_value()) << bad;
    }
}

TEST(SimulationSpec, DefaultForm) {
    EXPECT_EQ(to_compact(SimulationSpec{}), R"({"replications":10000,"target_mc_se":null})");
    EXPECT_EQ(json::to_pretty(SimulationSpec{}), "{\n  \"replications\": 10000,\n  \"target_mc_se\": null\n}");
}

TEST(SimulationDiagnostics, RoundTripAndRequiredKeys) {
    // The largest 64-bit seed shows that the seed keeps all its digits; a detour through a double
    // would round it to 2^64.
    const SimulationDiagnostics d{10000, 3000, 0.0091, true, UINT64_MAX};
    EXPECT_EQ(to_compact(d),
              R"({"replications_requested":10000,"replications_used":3000,"mc_se":0.0091,"early_stopped":true,"seed":18446744073709551615})");
    EXPECT_EQ(*from_text<SimulationDiagnostics>(to_compact(d)), d);
    EXPECT_EQ(*from_text<SimulationDiagnostics>(json::to_pretty(d)), d);
    auto no_seed = from_text<SimulationDiagnostics>(
        R"({"replications_requested":1,"replications_used":1,"mc_se":0,"early_stopped":false})");
    ASSERT_FALSE(no_seed.has_value());
    EXPECT_NE(no_seed.error().message.find("seed"), std::string::npos);
    // An unknown key is ignored, and an integer literal is accepted for mc_se, although null is
    // not.
    auto extra = from_text<SimulationDiagnostics>(
        R"({"replications_requested":1,"replications_used":1,"mc_se":0,"early_stopped":false,"seed":3,"x":1})");
    ASSERT_TRUE(extra.has_value());
    EXPECT_EQ(extra->mc_se, 0.0);
    EXPECT_FALSE(from_text<SimulationDiagnostics>(
                     R"({"replications_requested":1,"replications_used":1,"mc_se":null,"early_stopped":false,"seed":3})")
                     .has_value());
}

TEST(Progress, GridRecordBytes) {
    // `size` is left unset and must still be written, as null.
    Progress p;
    p.phase = "grid";
    p.done = 3;
    p.total = 12;
    EXPECT_EQ(to_compact(p), R"({"phase":"grid","size":null,"done":3,"total":12,"estimate":0.0,"mc_se":0.0})");
}

}  // namespace
}  // namespace sorvelt
