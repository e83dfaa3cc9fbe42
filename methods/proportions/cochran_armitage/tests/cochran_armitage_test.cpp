// The Cochran–Armitage trend design through its contract and the
// catalogue: powers and sizes against Nam's approximation computed in R for
// random designs, and the formula beside prop.trend.test on simulated
// trials; scores and weights that change nothing, the correction's spacing,
// the refusals in their order, the derived rows, the sentence in both
// languages and the published examples.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/i18n/lang.hpp"
#include "methods/proportions/cochran_armitage/cochran_armitage.hpp"
#include "methods/proportions/tests/catalogue_checks.hpp"
#include "methods/proportions/tests/z_contract.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::proportions {
namespace {

using contract_inputs::Inputs;
using contract_inputs::solved;
using z_tests::outcome;

// One const instance serves all the tests below, so a test can change only its own inputs and
// cannot leave anything behind in the method for the next one.
const CochranArmitageTrend method;

using catalogue_checks::facade;

using Six = std::array<double, 6>;

// One row of the R results. The member order has to match the rows of the included table, because
// they fill the struct by position. The arrays have room for six groups, and entries beyond the
// first `groups` are ignored.
struct PowerReference {
    int groups;
    Six scores, rates, shares;
    double n;
    int corrected, one_sided;
    double alpha, power, n_for_80;
};
// The macro is defined just around the include, so that the same table file can be included again
// below under another macro for the simulated rows.
constexpr PowerReference power_reference[] = {
#define TREND_POWERS
#include "methods/proportions/tests/reference/cmh_trend_reference.inc"
#undef TREND_POWERS
};

// Here `formula` is the exact target and `simulated` the benchmark it is held near, which is why
// the test gives them very different tolerances.
struct SimulatedReference {
    int groups;
    Six scores, rates, shares;
    double n, formula, simulated;
};
constexpr SimulatedReference simulated_reference[] = {
#define TREND_SIMULATED
#include "methods/proportions/tests/reference/cmh_trend_reference.inc"
#undef TREND_SIMULATED
};

// Builds a complete set of inputs at alpha 0.05. The vectors may differ in length, which the
// refusal tests use on purpose, and an empty `n` leaves the size out altogether.
Inputs entered(std::vector<double> scores, std::vector<double> rates, std::vector<double> shares,
               std::optional<double> n, bool corrected = false,
               std::string_view tails = "two_sided") {
    Inputs in;
    // The group count is read from `rates` before the vector is moved from just below; after the
    // move its size could no longer be relied on.
    in.nums = {{"alpha", 0.05}, {"groups", static_cast<double>(rates.size())}};
    in.vectors = {{"dose_score", std::move(scores)},
                  {"response_rate", std::move(rates)},
                  {"group_share", std::move(shares)}};
    in.choices = {{"tails", std::string(tails)},
                  {"continuity_correction", corrected ? "nam" : "none"}};
    if (n) in.sizes = {{"participants_reference", *n}};
    return in;
}

// Cuts the fixed array down to the groups in use, so unused entries do not reach the method as
// extra groups. `k` must lie between 0 and 6.
std::vector<double> first(const Six& xs, int k) {
    return {xs.begin(), xs.begin() + k};
}

TEST(CochranArmitageTrend, PowersAndSizesAgreeWithNamsApproximationComputedInR) {
    // Guards the loop below, which would pass without checking anything if the table came out
    // empty.
    ASSERT_GE(std::size(power_reference), 20u);
    for (const PowerReference& r : power_reference) {
        Inputs in = entered(first(r.scores, r.groups), first(r.rates, r.groups),
                            first(r.shares, r.groups), r.n, r.corrected > 0,
                            r.one_sided ? "one_sided" : "two_sided");
        // The row's own alpha travels in the analysis. The 0.05 that `entered` puts among the
        // numbers is not changed, so leaving this argument out would lose the row's level.
        const Analysis analysis{Frame::equality(), r.alpha};
        const std::string what = std::to_string(r.groups) + " groups, n " + std::to_string(r.n);
        const auto power = method.power(in.context(analysis));
        ASSERT_TRUE(power) << what << ": " << power.error().text();
        EXPECT_NEAR(*power, r.power, 1e-12) << what;
        // Takes away the size used for the power check, so that the solve works from the 0.8
        // target without a size left over from the row.
        in.sizes.clear();
        const auto n = in.solve(method, 0.8, analysis);
        ASSERT_TRUE(n) << what << ": " << n.error().text();
        // The size is a whole number of participants, so it is compared exactly. An answer one too
        // high or too low fails.
        EXPECT_EQ(*n, static_cast<std::int64_t>(r.n_for_80)) << what;
    }
}

TEST(CochranArmitageTrend, TheFormulaBesidePropTrendTestOnSimulatedTrials) {
    // Two-sided at 0.05 without correction; 20,000 simulated trials a design
    // (a standard error near 0.003). Nam's approximation runs 0.007 to 0.021
    // below the simulated power of these small designs: it is a little
    // conservative, most at unequal spacing.
    ASSERT_EQ(std::size(simulated_reference), 4u);
    for (const SimulatedReference& r : simulated_reference) {
        const Inputs in = entered(first(r.scores, r.groups), first(r.rates, r.groups),
                                  first(r.shares, r.groups), r.n);
        const double power = *method.power(in.context());
        EXPECT_NEAR(power, r.formula, 1e-12) << r.n;
        EXPECT_LT(power, r.simulated) << r.n;
        // With the check above, this holds the formula inside a band from 0.025 below the
        // simulated power up to that power. The simulated figures are stored in the table, so the
        // outcome does not vary from run to run.
        EXPECT_GT(power, r.simulated - 0.025) << r.n;
    }
}

TEST(CochranArmitageTrend, OnlyTheRelativeSpacingAndTheRelativeSizesMatter) {
    const std::vector<double> rates = {0.1, 0.3, 0.5, 0.7};
    // Both settings are needed because the correction is half the score spacing. For scores 1 to 4
    // that is 0.5 and for 0 to 30 it is 5, so a correction that did not scale with the scores
    // would shift the power only when it is switched on.
    for (const bool corrected : {false, true}) {
        const double base = *method.power(entered({1, 2, 3, 4}, rates, {1, 1, 1, 1}, 10, corrected)
                                              .context());
        EXPECT_NEAR(
            *method.power(entered({0, 10, 20, 30}, rates, {1, 1, 1, 1}, 10, corrected).context()),
            base, 1e-14)
            << corrected;
        // Doubling every share keeps the reference group at 10, since the shares count only
        // relative to one another. If they multiplied the size directly, the trial would double
        // and the power would rise.
        EXPECT_NEAR(
            *method.power(entered({1, 2, 3, 4}, rates, {2, 2, 2, 2}, 10, corrected).context()),
            base, 1e-14)
            << corrected;
    }
    // A falling profile has the one-sided power of its mirror image.
    EXPECT_NEAR(*method.power(entered({1, 2, 3}, {0.4, 0.3, 0.1}, {1, 1, 1}, 40, false,
                                      "one_sided")
                                  .context()),
                *method.power(entered({1, 2, 3}, {0.1, 0.3, 0.4}, {1, 1, 1}, 40, false,
                                      "one_sided")
                                  .context()),
                1e-14);
    // Spacings within a relative 1e-9 of the first count as equal.
    EXPECT_TRUE(method.power(entered({1, 2, 3 + 1e-10}, {0.1, 0.2, 0.3}, {1, 1, 1}, 40, true)
                                 .context()));
    // The second gap is now 1 + 1e-8, ten times the tolerance, where the accepted case above
    // exceeds 1 by a tenth of it. Searching with `rfind` from position 0 can match only at the
    // start, so a result of 0 means the message begins with this text.
    EXPECT_EQ(outcome(method.power(
                  entered({1, 2, 3 + 1e-8}, {0.1, 0.2, 0.3}, {1, 1, 1}, 40, true).context()))
                  .rfind("continuity_correction: Nam's continuity correction is defined only", 0),
              0u);
    // Unequal spacing: refused with the correction, computed without it.
    EXPECT_NEAR(*method.power(entered({0, 2, 5}, {0.05, 0.15, 0.25}, {1, 1, 1}, 50).context()),
                0.79514, 5e-6);
}

// One set of inputs is repaired a fault at a time while later faults stay in place. Each expected
// message therefore shows that its check runs before those for the faults still present, and
// moving a check in the method breaks the sequence here.
TEST(CochranArmitageTrend, RefusalsInTheirOrder) {
    Inputs in;
    // Both choices are wrong from the start, yet they surface near the end, after the vectors, the
    // size and the trend itself have been accepted.
    in.choices = {{"tails", "both"}, {"continuity_correction", "yates"}};
    EXPECT_EQ(outcome(method.power(in.context())), "missing dose_score");
    in.vectors["dose_score"] = {1, 1};
    EXPECT_EQ(outcome(method.power(in.context())), "missing response_rate");
    in.vectors["response_rate"] = {0.3};
    EXPECT_EQ(outcome(method.power(in.context())), "missing group_share");
    // The three lengths are 2, 1 and 3, all different, so the message also proves that each count
    // is printed against the right input.
    in.vectors["group_share"] = {1, 1, 1};
    EXPECT_EQ(outcome(method.power(in.context())),
              "response_rate: 2 scores, 1 rate and 3 relative sizes; there must be one of each "
              "per group, and at least two groups");
    // The lengths now agree at three, which lets the range check on the rates be reached. The
    // equal dose scores are a fault kept for later.
    in.vectors["response_rate"] = {0.3, 1.2, 0.3};
    in.vectors["dose_score"] = {1, 1, 1};
    EXPECT_EQ(outcome(method.power(in.context())),
              "response_rate: a proportion must lie strictly between 0 and 1, got 1.2");
    in.vectors["response_rate"] = {0.3, 0.3, 0.3};
    // Two shares are bad, and the message names the first, -0.5, rather than the zero. It is
    // printed with the typographic minus sign, not a hyphen.
    in.vectors["group_share"] = {1, -0.5, 0};
    EXPECT_EQ(outcome(method.power(in.context())),
              "group_share: every group's relative size must be positive; got \u22120.5");
    // The size is asked for only now: its absence is reported after the values in the vectors have
    // been checked, whereas a missing vector is reported before any value is looked at.
    in.vectors["group_share"] = {1, 1, 1};
    EXPECT_EQ(outcome(method.power(in.context())), "missing participants_reference");
    in.sizes["participants_reference"] = 0.5;
    EXPECT_EQ(outcome(method.power(in.context())),
              "participants_reference: at least one participant in the reference group is "
              "required");
    // Exactly 1 is the smallest size accepted. The scores and the rates are both flat at this
    // point, and the scores are reported first.
    in.sizes["participants_reference"] = 1;
    EXPECT_EQ(outcome(method.power(in.context())),
              "dose_score: every group has the same dose score, so there is no trend to test "
              "for; the scores must differ");
    // The scores now differ, which uncovers the flat rates. Their gaps, 2 and 3, are unequal so
    // that the correction can be refused further down.
    in.vectors["dose_score"] = {0, 2, 5};
    EXPECT_EQ(outcome(method.power(in.context())).rfind("response_rate: this response profile "
                                                        "has no linear trend",
                                                        0),
              0u);
    in.vectors["response_rate"] = {0.1, 0.2, 0.3};
    EXPECT_EQ(outcome(method.power(in.context())).rfind("tails: ", 0), 0u);
    in.choices["tails"] = "two_sided";
    EXPECT_EQ(outcome(method.power(in.context())),
              "continuity_correction: `yates` is not one of the continuity-correction options");
    in.choices["continuity_correction"] = "nam";
    EXPECT_EQ(outcome(method.power(in.context())).rfind("continuity_correction: Nam's", 0), 0u);
    // Without the correction, unequal spacing is allowed, and the same inputs give a power at
    // last.
    in.choices["continuity_correction"] = "none";
    EXPECT_EQ(outcome(method.power(in.context())), "value");
    EXPECT_EQ(method.to_canonical("effect", "rates", entered({1, 2}, {0.1, 0.2}, {1, 1}, 1).values())
                  .error()
                  .kind_name(),
              "unknown_parameterisation");
}

TEST(CochranArmitageTrend, DerivedRowsAndTheSentence) {
    const Inputs unequal = entered({1, 2, 3}, {0.05, 0.15, 0.25}, {2, 1, 1}, 120, true);
    const auto rows = method.derived_extras(unequal.values(), unequal.sizes);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "mean_response");
    // The mean is weighted by group size: (2 × 0.05 + 0.15 + 0.25) / 4 = 0.125, where a plain
    // average of the rates would give 0.15.
    EXPECT_NEAR(rows[0].value, (2 * 0.05 + 0.15 + 0.25) / 4, 1e-15);
    EXPECT_EQ(rows[1].id, "trend_a");
    EXPECT_EQ(rows[2].id, "participants_total");
    // The reference group's 120 goes with a share of 2, so the two groups with share 1 have 60
    // each: 120 + 60 + 60 = 240.
    EXPECT_EQ(rows[2].value, 240);
    const Inputs equal = entered({1, 2, 3, 4}, {0.1, 0.3, 0.5, 0.7}, {1, 1, 1, 1}, 6.502);
    const auto four = method.derived_extras(equal.values(), equal.sizes);
    ASSERT_EQ(four.size(), 4u);
    // Each group is rounded up before the sum is taken: 6.502 becomes 7, and 4 × 7 = 28. Rounding
    // the total instead would turn 26.008 into 27, which four equal groups cannot share.
    EXPECT_EQ(four[2].value, 28);
    EXPECT_EQ(four[3].id, "participants_per_group");
    EXPECT_EQ(four[3].value, 7);
    // A flat profile has no trend terms, only the counts.
    const Inputs flat = entered({1, 2, 3}, {0.2, 0.2, 0.2}, {1, 1, 1}, 10);
    const auto counts = method.derived_extras(flat.values(), flat.sizes);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0].id, "participants_total");
    EXPECT_EQ(counts[0].value, 30);
    Inputs missing = equal;
    // Without the shares neither the totals nor the trend terms can be formed, so the answer is an
    // empty list rather than an error.
    missing.vectors.erase("group_share");
    EXPECT_TRUE(method.derived_extras(missing.values(), missing.sizes).empty());

    CanonicalSet values;
    // The rates and scores are left out here on purpose: the sentence quotes them from the display
    // text of the reported rows below.
    values.nums = {{"groups", 3}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    const IdMap<std::string> nam{{"continuity_correction", "nam"}};
    const auto row = [](std::string id, std::string display) {
        AssumptionRow r;
        r.param_id = std::move(id);
        r.display = std::move(display);
        return r;
    };
    const std::vector<AssumptionRow> reported_rows = {
        row("response_rate", "0.05, 0.15, 0.25"), row("dose_score", "1, 2, 3"),
        row("participants_total", "255"), row("participants_per_group", "85")};
    const Reported reported{Selection{none, nam}, reported_rows, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, solved("participants_reference", 85), reported, 0.95),
              "A dose–response trial requires 85 participants in each of the 3 groups, 255 in "
              "total, for the Cochran–Armitage test for trend to have 95.0% power at a two-sided "
              "significance level of 0.05, with response rates of 0.05, 0.15, 0.25 anticipated "
              "at dose scores of 1, 2, 3, with Nam's continuity correction of half the score "
              "spacing (Nam 1987, as given by Ruda, Vodi, Vazu and Zodovazozo, §11.5, Equation "
              "11.14).");
    // Views one element, the total at index 2, so the order of the rows above matters and they
    // must outlive this span. With no per-group row, the sentence changes to its wording for
    // unequal groups.
    const std::span<const AssumptionRow> total_only(reported_rows.data() + 2, 1);
    const Reported unequal_groups{Selection{none, none}, total_only, InferenceTarget::power};
    EXPECT_NE(method.justification(values, solved("participants_reference", 120, 130),
                                   unequal_groups, 0.95)
                  .find("requires 120 participants in the reference group (130 recruited after "
                        "dropout inflation) and 255 in total across the 3 groups' relative "
                        "sizes, for"),
              std::string::npos);
    // With no rows at all the sentence must still read as one: it drops the total and puts general
    // words in place of the rates and scores.
    const Reported bare{Selection{none, none}, {}, InferenceTarget::power};
    EXPECT_NE(method.justification(values, solved("participants_reference", 40), bare, 0.8)
                  .find("40 participants in the reference group across 3 groups, for the "
                        "Cochran–Armitage test for trend to have 80.0% power at a two-sided "
                        "significance level of 0.05, with response rates of the entered profile "
                        "anticipated at dose scores of the entered scores (Nam"),
              std::string::npos);

    // The scope is held in a named variable so that French lasts to the end of the test. The
    // English sentences have to be checked before this point.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized(method).meta;
    EXPECT_EQ(meta.title, "Test de tendance de Cochran–Armitage sur des proportions");
    (void)method.justification(values, solved("participants_reference", 85, 90), reported, 0.95);
    (void)method.justification(values, solved("participants_reference", 120), unequal_groups, 0.9);
    (void)method.justification(values, solved("participants_reference", 40), bare, 0.8);
    (void)method.derived_extras(equal.values(), equal.sizes);
    // From here the refusals are run again for their French texts, and the results are dropped
    // because their order is tested above. Unequal lengths come first, and the size of 0.5 waits
    // its turn.
    Inputs bad = entered({1, 1}, {0.3}, {1, 1}, 0.5);
    (void)method.power(bad.context());
    bad.vectors["response_rate"] = {0.3, 0.3};
    bad.vectors["group_share"] = {1, 0};
    (void)method.power(bad.context());
    // With the shares repaired, the size of 0.5 is the next thing refused.
    bad.vectors["group_share"] = {1, 1};
    (void)method.power(bad.context());
    bad.sizes["participants_reference"] = 10;
    (void)method.power(bad.context());
    bad.vectors["dose_score"] = {1, 2};
    (void)method.power(bad.context());
    // The rates now rise, so there is a trend to test, and the unequal gaps of 2 and 3 prepare the
    // refusal of the correction.
    bad.vectors = {{"dose_score", {0, 2, 5}},
                   {"response_rate", {0.1, 0.2, 0.3}},
                   {"group_share", {1, 1, 1}}};
    bad.choices = {{"continuity_correction", "yates"}};
    (void)method.power(bad.context());
    bad.choices = {{"continuity_correction", "nam"}};
    (void)method.power(bad.context());
    // Stands last so that the texts looked up by the calls above are covered by the check.
    french_texts::expect_no_missing_keys(method);
}

TEST(CochranArmitageTrend, PublishedExamplesReproduceThroughTheCatalogue) {
    const auto reports = facade().method_validation("proportions-cochran-armitage-trend");
    ASSERT_TRUE(reports);
    // The count and the positions used below follow the order of the method's examples, so adding,
    // removing or moving one means updating this test.
    ASSERT_EQ(reports->size(), 97u);
    catalogue_checks::expect_passed(*reports);
    // Ruda's 26 is 4 × 6.5; the root 6.502 makes the plan 7 per group.
    EXPECT_EQ(reports->at(0).fixture_id, "ruda-11-11-row-1-linear");
    EXPECT_EQ(reports->at(0).actual, 7);
    EXPECT_EQ(reports->at(2).actual, 13);
    EXPECT_EQ(reports->at(9).fixture_id, "pass-255-example-1-n50");
    EXPECT_NEAR(*reports->at(9).actual, 0.76724, 1e-5);
    EXPECT_EQ(reports->at(14).fixture_id, "pass-255-example-2");
    // The same 85 per group appears in the sentence tested above, where three groups make 255.
    EXPECT_EQ(reports->at(14).actual, 85);
    EXPECT_EQ(reports->at(15).fixture_id, "pass-255-example-3-unequal-groups");
    EXPECT_EQ(reports->at(25).fixture_id, "nam-1987-table-0.05-0.1-0.15-alpha0.025-power0.5");
    EXPECT_EQ(reports->back().fixture_id, "nam-1987-table-0.3-0.5-0.7-alpha0.05-power0.9");
    // The description is pinned in full because it explains why a published total of 26 is checked
    // as 7 per group.
    EXPECT_EQ(method.fixtures().at(0).description,
              "Four equally spaced doses with response rates 0.1/0.3/0.5/0.7, one-sided alpha "
              "0.05, power 0.80, no continuity correction => Ruda's total of 26, which is 6.5 "
              "per group; the plan is the next whole number");
}

}  // namespace
}  // namespace sorvelt::proportions
