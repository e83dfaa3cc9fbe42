/*
 * Follows a worked example from lookup to report: reported_value finds the number named by
 * expect_key, judge compares it with the expected one, and fixture_report joins the example's
 * fields to the verdict. result() builds a ComputeResult whose keys overlap between achieved
 * quantities, sizes and assumption rows, so a lookup shows which source wins. judge takes an
 * std::expected, and the tests give it both a result and a refusal.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/catalogue/fixture_outcome.hpp"
#include "core/i18n/catalogue.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt {
namespace {

SizeComponent component(std::string axis, SizeStage stage, std::int64_t value, double exact) {
    return SizeComponent{std::move(axis), stage, value, exact, true};
}

AssumptionRow row(std::string id, std::optional<double> value) {
    AssumptionRow r;
    r.param_id = std::move(id);
    r.value = value;
    return r;
}

// "n" is both an achieved quantity and a size axis; "m" has both stages;
// "k" only a recruited one; "sd" is a row twice, first without a value.
ComputeResult result() {
    ComputeResult r;
    // EXPECT is needed here, since a fatal ASSERT returns without a value and does not compile in
    // a function that returns a result.
    EXPECT_TRUE(r.achieved.set("power", 0.8036));
    EXPECT_TRUE(r.achieved.set("n", 12.5));
    // The recruited "m" stands before the analysed one, so an answer of 41 can come only from
    // preferring the stage, not from taking the first match.
    r.size.components = {component("n", SizeStage::analysed, 40, 39.2),
                         component("m", SizeStage::recruited, 50, 49.5),
                         component("m", SizeStage::analysed, 41, 40.3),
                         component("k", SizeStage::recruited, 7, 6.1)};
    // The "m" row holds 99 and must lose to the size component, because sizes are searched before
    // rows.
    r.assumptions = {row("alpha", 0.05), row("sd", std::nullopt), row("sd", 2.0), row("m", 99.0)};
    return r;
}

TEST(FixtureLookup, TakesAchievedThenAnalysedThenRecruitedSizeThenTheFirstRow) {
    const ComputeResult r = result();
    const std::vector<std::pair<std::string, std::optional<double>>> cases = {
        {"power", 0.8036},
        {"n", 12.5},
        {"m", 41.0},
        {"k", 7.0},
        {"alpha", 0.05},
        {"sd", std::nullopt},
        {"absent", std::nullopt},
        {"Power", std::nullopt},
    };
    // For "sd" the first row ends the search although it has no value, so the 2.0 in the second
    // row is not reached. "Power" finds nothing because keys are case-sensitive.
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(reported_value(r, key), expected) << key;
}

Fixture fixture(std::string key, double expected, double tolerance) {
    Fixture f;
    f.id = "example";
    f.source = "Source, Table 1";
    f.description = "What it computes";
    f.modifiers = {"dropout"};
    f.expect_key = std::move(key);
    f.expected = expected;
    f.tolerance = tolerance;
    return f;
}

TEST(FixtureVerdict, PassesWithinTheToleranceOnlyAndNeverOnANaN) {
    ComputeResult r = result();
    // 0.25 and 0.5 are exact in binary, so the difference 0.5 - 0.25 equals the tolerance 0.25
    // without rounding. For "power" the difference is about 0.0036, which lies between 0.0035 and
    // 0.004.
    ASSERT_TRUE(r.achieved.set("exact", 0.25));
    // An infinite tolerance would let any finite difference through, but a comparison with NaN is
    // false, so this row must still fail.
    r.assumptions.push_back(row("nan", std::numeric_limits<double>::quiet_NaN()));
    const std::expected<ComputeResult, ComputeError> answer = r;
    struct Case {
        std::string key;
        double expected, tolerance;
        bool passed;
    };
    const std::vector<Case> cases = {
        // A size is compared by its whole value: 40.3 rounded up is 41.
        {"m", 41, 0, true},
        {"m", 40.3, 0, false},
        {"exact", 0.25, 0, true},
        {"exact", 0.2500000001, 0, false},
        // A difference equal to the tolerance passes.
        {"exact", 0.5, 0.25, true},
        {"power", 0.80, 0.0035, false},
        {"power", 0.80, 0.004, true},
        {"nan", 1, std::numeric_limits<double>::infinity(), false},
    };
    for (const Case& c : cases) {
        const FixtureOutcome outcome = judge(answer, fixture(c.key, c.expected, c.tolerance));
        EXPECT_EQ(outcome.passed, c.passed) << c.key << " " << c.expected;
        // A failed comparison still reports the number and no error; the error text is for cases
        // with no number to compare.
        EXPECT_TRUE(outcome.actual.has_value());
        EXPECT_EQ(outcome.error, std::nullopt);
    }
}

TEST(FixtureVerdict, ARefusalOrAMissingKeyFailsWithItsText) {
    const std::expected<ComputeResult, ComputeError> answer = result();
    const FixtureOutcome missing = judge(answer, fixture("sd", 2, 0));
    EXPECT_EQ(missing,
              (FixtureOutcome{std::nullopt, "expect_key `sd` not found in the result", false}));

    const std::expected<ComputeResult, ComputeError> refused =
        std::unexpected(ComputeError::unknown_modifier("dropout"));
    EXPECT_EQ(judge(refused, fixture("n", 40, 0)),
              (FixtureOutcome{std::nullopt, "unknown modifier `dropout`", false}));

    // In French the refusal is French and the not-found text stays English.
    const i18n::ScopedCatalogue french(
        "core--error--unknown-modifier = modificateur `{ $modifier_id }` inconnu\n");
    // French stays in force until fr goes out of scope at the end of the test, so both checks
    // below run under it.
    const auto fr = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(judge(refused, fixture("n", 40, 0)).error, "modificateur `dropout` inconnu");
    EXPECT_EQ(judge(answer, fixture("sd", 2, 0)).error, "expect_key `sd` not found in the result");
}

TEST(FixtureVerdict, TheReportCarriesTheExamplesFieldsAndTheOutcome) {
    const Fixture f = fixture("n", 40, 0);
    const FixtureReport r =
        fixture_report(f, FixtureOutcome{std::nullopt, "unknown modifier `dropout`", false});
    // Comparing the whole text fixes the field order too, and shows that a missing actual is
    // written as null instead of being left out.
    EXPECT_EQ(
        json::to_compact(r),
        "{\"fixture_id\":\"example\",\"source\":\"Source, Table 1\",\"description\":\"What it "
        "computes\",\"target\":\"sample_size\",\"modifiers\":[\"dropout\"],\"expect_key\":"
        "\"n\",\"expected\":40.0,\"tolerance\":0.0,\"actual\":null,\"passed\":false,"
        "\"error\":\"unknown modifier `dropout`\"}");
}

}  // namespace
}  // namespace sorvelt
