/*
 * Covers the JSON forms of the simulation settings, diagnostics and progress records, and the
 * limits that SimulationSpec::validate sets. Reading and validating are separate steps: the reader
 * checks types and fills in defaults, and validate then checks ranges. A spec that reads well can
 * therefore still be refused, with a reason in the current language.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/i18n/lang.hpp"
#include "core/values/simulation_records.hpp"

namespace sorvelt {
namespace {

using json::from_text;
using json::to_compact;

TEST(SimulationSpec, ReaderDefaultsAndRefusals) {
    EXPECT_EQ(*from_text<SimulationSpec>("{}"), (SimulationSpec{10000, std::nullopt}));
    EXPECT_EQ(*from_text<SimulationSpec>(R"({"target_mc_se":0.01})"), (SimulationSpec{10000, 0.01}));
    EXPECT_EQ(*from_text<SimulationSpec>(R"({"replications":5000,"target_mc_se":null})"),
              (SimulationSpec{5000, std::nullopt}));
    // Zero is a number, so the reader takes it, although validate refuses it as a target.
    EXPECT_EQ(*from_text<SimulationSpec>(R"({"target_mc_se":0})"), (SimulationSpec{10000, 0.0}));
    // A count must be written as a plain integer: 5000.0 is refused even though it is whole.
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
    // The seed is the largest unsigned 64-bit value, which fits neither a signed integer nor a
    // double exactly, so it must be written and read as unsigned digits.
    const SimulationDiagnostics d{10000, 3000, 0.0091, true, UINT64_MAX};
    EXPECT_EQ(to_compact(d),
              R"({"replications_requested":10000,"replications_used":3000,"mc_se":0.0091,"early_stopped":true,"seed":18446744073709551615})");
    EXPECT_EQ(*from_text<SimulationDiagnostics>(to_compact(d)), d);
    EXPECT_EQ(*from_text<SimulationDiagnostics>(json::to_pretty(d)), d);
    auto no_seed = from_text<SimulationDiagnostics>(
        R"({"replications_requested":1,"replications_used":1,"mc_se":0,"early_stopped":false})");
    ASSERT_FALSE(no_seed.has_value());
    // Diagnostics have no default for the seed, and the message must name the member that is
    // absent.
    EXPECT_NE(no_seed.error().message.find("seed"), std::string::npos);
    auto extra = from_text<SimulationDiagnostics>(
        R"({"replications_requested":1,"replications_used":1,"mc_se":0,"early_stopped":false,"seed":3,"x":1})");
    ASSERT_TRUE(extra.has_value());
    EXPECT_EQ(extra->mc_se, 0.0);
    EXPECT_FALSE(from_text<SimulationDiagnostics>(
                     R"({"replications_requested":1,"replications_used":1,"mc_se":null,"early_stopped":false,"seed":3})")
                     .has_value());
}

TEST(Progress, GridRecordBytes) {
    // The size is left unset and is written as null, while the two estimates start at 0.0.
    Progress p;
    p.phase = "grid";
    p.done = 3;
    p.total = 12;
    EXPECT_EQ(to_compact(p), R"({"phase":"grid","size":null,"done":3,"total":12,"estimate":0.0,"mc_se":0.0})");
}

}  // namespace
}  // namespace sorvelt

namespace sorvelt {
namespace {

// Returns the reason for a refusal, or "accepted", so that a spec wrongly let through shows up as
// a text mismatch. It also checks which parameter is blamed. std::get throws if the error is of
// another kind, which fails the test.
std::string refusal(const SimulationSpec& spec, const char* param) {
    const auto checked = spec.validate();
    if (checked) return "accepted";
    const auto& e = std::get<ComputeError::InvalidParameter>(checked.error().kind);
    EXPECT_EQ(e.param_id, param);
    return e.reason;
}

TEST(SimulationSpec, ReplicationBudgetLimits) {
    // Both ends of the range are allowed; 199 and 100000001 below are the nearest values outside
    // it.
    for (const std::uint64_t ok : {200ull, 10000ull, 100000000ull})
        EXPECT_TRUE((SimulationSpec{ok, std::nullopt}.validate().has_value())) << ok;
    EXPECT_EQ(refusal({199, std::nullopt}, "replications"),
              "the replication budget must lie between 200 and 100000000; got 199");
    EXPECT_EQ(refusal({100000001, std::nullopt}, "replications"),
              "the replication budget must lie between 200 and 100000000; got 100000001");
    // The message shortens a large number to six significant digits: 18446744073709551615 is shown
    // as 1.84467e19.
    EXPECT_EQ(refusal({UINT64_MAX, std::nullopt}, "replications"),
              "the replication budget must lie between 200 and 100000000; got 1.84467e19");
    // The budget is checked first.
    EXPECT_EQ(refusal({0, 0.7}, "replications"),
              "the replication budget must lie between 200 and 100000000; got 0");

    // French stays in force to the end of this test, so English expectations must come before this
    // line. Both the digit grouping and the decimal comma change.
    const auto guard = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(refusal({UINT64_MAX, std::nullopt}, "replications"),
              "le nombre de réplications doit être compris entre 200 et 100\u202F000\u202F000\u202F; "
              "valeur fournie\u202F: 1,84467e19");
}

TEST(SimulationSpec, TargetStandardErrorLimits) {
    // The interval is open, so these lie inside it while 0 and 0.5 below are refused.
    for (const double ok : {0.49, 1e-6, 0.25})
        EXPECT_TRUE((SimulationSpec{10000, ok}.validate().has_value())) << ok;
    EXPECT_TRUE(SimulationSpec{}.validate().has_value());
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double t;
        const char* shown;
    };
    // NaN compares false with everything, so a check that only looks for values too low or too
    // high would let it pass. The minus sign shown for -0.1 is U+2212, not the ASCII hyphen.
    for (const Case c : {Case{0, "0"}, Case{-0.1, "\u22120.1"}, Case{0.5, "0.5"}, Case{inf, "inf"},
                         Case{std::nan(""), "NaN"}})
        EXPECT_EQ(refusal({10000, c.t}, "target_mc_se"),
                  std::string("a target Monte Carlo standard error must lie strictly between 0 "
                              "and 0.5; got ") + c.shown);
}

TEST(SimulationSpec, FingerprintEntryIsTheCompactForm) {
    EXPECT_EQ(to_compact(SimulationSpec{5000, std::nullopt}),
              R"({"replications":5000,"target_mc_se":null})");
    EXPECT_EQ(to_compact(SimulationSpec{5000, 1e-6}), R"({"replications":5000,"target_mc_se":1e-6})");
    EXPECT_EQ(to_compact(SimulationSpec{5000, 0.001}),
              R"({"replications":5000,"target_mc_se":0.001})");
    // JSON has no infinity, so it is written as null, the same text as a spec with no target. The
    // two differ in validate, which refuses infinity and accepts an unset target.
    EXPECT_EQ(to_compact(SimulationSpec{5000, std::numeric_limits<double>::infinity()}),
              R"({"replications":5000,"target_mc_se":null})");
}

}  // namespace
}  // namespace sorvelt
