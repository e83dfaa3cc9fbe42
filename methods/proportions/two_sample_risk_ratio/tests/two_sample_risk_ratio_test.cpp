// Two proportions compared as a risk ratio by Farrington and Manning's score
// test, through its contract and the catalogue: powers and sizes against a
// direct computation in R in every frame, a margin entered either way round,
// the refusals in their order, the edges of the frames, the conversions, the
// derived rows, the sentence in both languages, and the published examples.

#include <gtest/gtest.h>

#include <cmath>

#include "core/i18n/lang.hpp"
#include "methods/proportions/tests/catalogue_checks.hpp"
#include "methods/proportions/tests/z_contract.hpp"
#include "methods/proportions/two_sample_risk_ratio/two_sample_risk_ratio.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::proportions {
namespace {

using contract_inputs::Inputs;
using contract_inputs::solved;
using z_tests::analysis_of;
using z_tests::frame_of;
using z_tests::outcome;

// One constant method object is called directly with hand-built contexts, solved for a size, and
// reached by its id through the catalogue facade. entered builds the usual inputs from a plain
// risk ratio, and analysis_of turns the numeric frame columns of a reference row into an analysis.
// The tests share no changing state, but several of them alter their own inputs step by step, so
// the order of statements inside a test matters.
const TwoProportionsRiskRatio method;

using catalogue_checks::facade;

// Rows are filled by position, so the order of the fields must follow the columns of the included
// table. The frame and the lower flag are numbers as well, and analysis_of interprets them.
struct PowerReference {
    double p_control, ratio, n, allocation, frame, lower, margin, alpha, power;
};
// The macro selects the power rows of a file that also serves the sizes. It is undefined straight
// afterwards so that the second include does not bring these rows in again.
constexpr PowerReference power_reference[] = {
#define RISK_RATIO_POWERS
#include "methods/proportions/tests/reference/ratio_powers_reference.inc"
#undef RISK_RATIO_POWERS
};

struct SizeReference {
    double p_control, ratio, allocation, frame, lower, margin, alpha, target, n;
};
constexpr SizeReference size_reference[] = {
#define RISK_RATIO_SIZES
#include "methods/proportions/tests/reference/ratio_powers_reference.inc"
#undef RISK_RATIO_SIZES
};

// Without n no size is entered, which is what a test that solves for the size needs.
Inputs entered(double p_c, double ratio, std::optional<double> n, double allocation = 1) {
    Inputs in;
    // The method works on the log scale, so a ratio of 1 is entered as 0.
    in.nums = {{"p_control", p_c}, {"log_risk_ratio", std::log(ratio)}, {"alpha", 0.05}};
    // Equal arms are entered by leaving the ratio out, so these tests also cover the method's
    // reading of a missing allocation as 1.
    if (allocation != 1) in.nums["allocation_ratio"] = allocation;
    if (n) in.sizes = {{"participants_per_arm", *n}};
    return in;
}

TEST(TwoProportionsRiskRatio, PowersAndSizesAgreeWithTheScoreTestComputedInR) {
    // Fixes the number of rows, since a loop over a shortened table would still pass.
    ASSERT_EQ(std::size(power_reference), 11u);
    for (const PowerReference& r : power_reference) {
        const Inputs in = entered(r.p_control, r.ratio, r.n, r.allocation);
        const auto power =
            method.power(in.context(analysis_of(r.frame, r.margin, r.alpha, r.lower)));
        // Has to stop the test on an error, because the next check dereferences the result.
        ASSERT_TRUE(power) << r.p_control << " " << r.ratio << ": " << power.error().text();
        EXPECT_NEAR(*power, r.power, 1e-14) << r.p_control << " " << r.ratio << " frame "
                                            << r.frame;
    }
    ASSERT_EQ(std::size(size_reference), 5u);
    for (const SizeReference& r : size_reference) {
        const Inputs in = entered(r.p_control, r.ratio, std::nullopt, r.allocation);
        const auto n = in.solve(method, r.target, analysis_of(r.frame, r.margin, r.alpha, r.lower));
        ASSERT_TRUE(n) << r.p_control << " " << r.ratio << ": " << n.error().text();
        // Sizes are compared exactly. The reference holds them as doubles, hence the cast.
        EXPECT_EQ(*n, static_cast<std::int64_t>(r.n)) << r.p_control << " " << r.ratio;
    }
}

TEST(TwoProportionsRiskRatio, TheLimitsAreReportedInOneOrderHoweverTheMarginIsSpelled) {
    Inputs in = entered(0.65, 1, 117);
    // The sign is dropped, so 0.75 becomes 0.2877 and 1.333 becomes 0.2874. Both then describe a
    // pair of limits around the ratio of 1, one below and one above.
    in.nums["margin"] = std::fabs(std::log(0.75));
    const auto from_low = method.derived_extras(in.values(), in.sizes);
    in.nums["margin"] = std::fabs(std::log(1.333));
    const auto from_high = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(from_low.size(), 3u);
    EXPECT_EQ(from_low[0].id, "rate_limit_lower");
    // The lower limit is 0.4875 and the upper one about 0.8667, whichever side the margin was
    // entered from.
    EXPECT_NEAR(from_low[0].value, 0.65 * 0.75, 1e-15);
    EXPECT_EQ(from_low[1].id, "rate_limit_upper");
    EXPECT_NEAR(from_low[1].value, 0.65 / 0.75, 1e-15);
    // 1.333 is the reciprocal of 0.75 to three decimals only.
    EXPECT_NEAR(from_high[0].value, 0.65 / 1.333, 1e-15);
    EXPECT_NEAR(from_high[1].value, 0.65 * 1.333, 1e-15);
    // The tolerance is the true gap between the two spellings, 0.65 · (1.33333 − 1.333) ≈ 0.00022,
    // plus an allowance for rounding.
    EXPECT_NEAR(from_high[1].value, from_low[1].value, 0.65 * (1 / 0.75 - 1.333) + 1e-15);
    EXPECT_EQ(from_low[2].id, "total_participants");
    EXPECT_EQ(from_low[2].value, 234);
}

// Each step repairs one input while a later one may still be wrong, so the messages fix which
// check comes first. Moving a line changes what the following check proves.
TEST(TwoProportionsRiskRatio, RefusalsInTheirOrder) {
    Inputs in;
    EXPECT_EQ(outcome(method.power(in.context())), "missing p_control");
    in.nums["p_control"] = 0.65;
    EXPECT_EQ(outcome(method.power(in.context())), "missing log_risk_ratio");
    in.nums["log_risk_ratio"] = std::log(1.6);
    EXPECT_EQ(outcome(method.power(in.context())), "missing participants_per_arm");
    in.sizes["participants_per_arm"] = 0.5;
    // Both the rate and the size of 0.5 are now invalid, and the rate must be the one reported.
    in.nums["p_control"] = 1;
    EXPECT_EQ(outcome(method.power(in.context())),
              "p_control: a proportion must lie strictly between 0 and 1, got 1");
    // The rate is valid again but 0.65 · 1.6 = 1.04 exceeds 1, and this is reported ahead of the
    // size, which is still 0.5.
    in.nums["p_control"] = 0.65;
    EXPECT_EQ(outcome(method.power(in.context())),
              "risk_ratio: a control rate of 0.65 at a risk ratio of 1.6 puts the treatment rate "
              "at 1.04, which is not a proportion");
    // 0.65 · 1.2 = 0.78 is a proportion, which leaves the size as the only fault in the input.
    in.nums["log_risk_ratio"] = std::log(1.2);
    EXPECT_EQ(outcome(method.power(in.context())),
              "participants_per_arm: at least one participant per arm is required");
    // One participant per arm is the smallest size accepted, so the bound is inclusive.
    in.sizes["participants_per_arm"] = 1;
    EXPECT_EQ(outcome(method.power(in.context())), "value");
    // Every ordered comparison with NaN is false, so a check written as n < 1 would let it
    // through; the refusal has to cover it too.
    in.sizes["participants_per_arm"] = std::nan("");
    EXPECT_EQ(outcome(method.power(in.context())),
              "participants_per_arm: at least one participant per arm is required");
}

TEST(TwoProportionsRiskRatio, TheEdgesOfTheFrames) {
    // No effect under the default frame: the power is the level at every size.
    for (const double n : {10.0, 500.0, 1e6})
        EXPECT_NEAR(*method.power(entered(0.3, 1, n).context()), 0.05, 1e-12) << n;
    // With no effect the power stays at 0.05 however large the arms are, so a target of 0.8 can
    // never be reached and the search must end in an error.
    ComputeRequest none;
    none.method_id = "proportions-two-sample-risk-ratio";
    none.values = RawValues()
                      .set("p_control", 0.3)
                      .set("risk_ratio", 1)
                      .set("alpha", 0.05)
                      .set("power_target", 0.8);
    const auto refused = facade().compute(none);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind_name(), "no_solution");

    // Equivalence within 1.333 at a true ratio of 1: the two one-sided terms
    // sum to less than 1 up to 30 per arm, and the power is 0, not negative.
    const Analysis equivalence{Frame::equivalence(std::log(1.333)), 0.05};
    for (int n = 1; n <= 30; ++n)
        EXPECT_EQ(*method.power(entered(0.65, 1, n).context(equivalence)), 0.0) << n;
    // A larger design has real power, so the zeros above come from the small sizes and not from
    // the frame as such.
    EXPECT_GT(*method.power(entered(0.65, 1, 50).context(equivalence)), 0.2);

    // Unequal arms: 300 on treatment against 200 on control, between the
    // equal designs of 200 and 300 a group.
    const double allocated = *method.power(entered(0.3, 0.7, 200, 1.5).context());
    // The strict bounds catch two mistakes: ignoring the allocation would give the power of 200 a
    // group, and applying it to both arms that of 300 a group.
    EXPECT_GT(allocated, *method.power(entered(0.3, 0.7, 200).context()));
    EXPECT_LT(allocated, *method.power(entered(0.3, 0.7, 300).context()));
}

TEST(TwoProportionsRiskRatio, ConversionsBetweenTheVariants) {
    // The ratio and the treatment rate disagree on purpose, 0.5 against 0.1 / 0.4 = 0.25, so each
    // result shows which of them was read.
    IdMap<double> nums{{"p_control", 0.4}, {"risk_ratio", 0.5}, {"p_treatment", 0.1}};
    const IdMap<std::vector<double>> vectors;
    const IdMap<std::string> none;
    const Values values{nums, vectors, Selection{none, none}};
    // The outer dereference opens the expected and the inner one the optional.
    EXPECT_NEAR(**method.to_canonical("effect", "risk_ratio", values), std::log(0.5), 1e-15);
    EXPECT_NEAR(**method.to_canonical("effect", "proportion", values), std::log(0.25), 1e-15);
    // The variant is known but there is nothing to convert: the call succeeds with an empty
    // optional, whereas an unknown name is an error.
    EXPECT_FALSE(*method.to_canonical("effect", "log_risk_ratio", values));
    EXPECT_EQ(method.to_canonical("effect", "odds", values).error().kind_name(),
              "unknown_parameterisation");
    EXPECT_EQ(method.to_canonical("excess", "risk_ratio", values).error().kind_name(),
              "unknown_parameterisation");
    // ln 0 is minus infinity, so a ratio of zero must give no value. The check reuses the values
    // object built earlier and holds only if that object sees this change to nums.
    nums["risk_ratio"] = 0;
    EXPECT_FALSE(*method.to_canonical("effect", "risk_ratio", values));

    IdMap<double> canonical{{"p_control", 0.4}, {"log_risk_ratio", std::log(0.5)}};
    const Values back{canonical, vectors, Selection{none, none}};
    EXPECT_NEAR(method.from_canonical("effect", "risk_ratio", back)->at(0).value, 0.5, 1e-15);
    const auto p_t = method.from_canonical("effect", "proportion", back);
    ASSERT_TRUE(p_t);
    EXPECT_EQ(p_t->at(0).id, "p_treatment");
    EXPECT_NEAR(p_t->at(0).value, 0.2, 1e-15);
    // This direction returns a plain optional, so an unknown variant is simply empty and carries
    // no error.
    EXPECT_FALSE(method.from_canonical("effect", "odds", back));
}

TEST(TwoProportionsRiskRatio, DerivedRowsAndTheSentence) {
    // Without a margin only the total; with unequal arms n + ⌈φ n⌉.
    Inputs unequal = entered(0.3, 0.7, 200, 1.5);
    const auto rows = method.derived_extras(unequal.values(), unequal.sizes);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, "total_participants");
    // 200 on control plus 1.5 · 200 = 300 on treatment.
    EXPECT_EQ(rows[0].value, 500);
    Inputs no_control;
    // Without a control rate or any other value no row is produced, not even the total, although
    // the sizes are present.
    EXPECT_TRUE(method.derived_extras(no_control.values(), unequal.sizes).empty());

    CanonicalSet values;
    // A log ratio of 0 reads as a ratio of 1, so the treatment rate in the sentence equals the
    // control rate.
    values.nums = {{"p_control", 0.65}, {"log_risk_ratio", 0.0}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    const Reported equality{Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, solved("participants_per_arm", 117), equality, 0.8),
              "A two-arm design requires 117 participants per arm (234 in all) to detect a risk "
              "ratio of 1 against a control response rate of 0.65 (a treatment rate of 0.65) "
              "with 80.0% power at a two-sided significance level of 0.05, by Farrington and "
              "Manning's likelihood score test, whose standard error is taken at the response "
              "rates constrained to satisfy the ratio under test.");
    CanonicalSet allocated = values;
    allocated.nums["allocation_ratio"] = 1.5;
    const std::string sentence =
        method.justification(allocated, solved("participants_per_arm", 200), equality, 0.8);
    EXPECT_NE(sentence.find("requires 200 participants on the control arm and 300 on the "
                            "treatment arm (500 in all) to detect"),
              std::string::npos)
        << sentence;

    // The language holds until this object is destroyed at the end of the test, so the English
    // sentences have to be checked before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized(method).meta;
    EXPECT_EQ(meta.title,
              "Deux proportions, risque relatif (test du score de Farrington et Manning)");
    // The second size is the number to recruit, and the allocation applies to it as well: 1.5 ·
    // 220 = 330.
    EXPECT_NE(method.justification(allocated, solved("participants_per_arm", 200, 220), equality,
                                   0.8)
                  .find("200 participants dans le bras contrôle et 300 dans le bras traité (500 "
                        "au total\u202F; 220 dans le bras contrôle et 330 dans le bras traité à "
                        "recruter"),
              std::string::npos);
    (void)method.justification(values, solved("participants_per_arm", 117, 130), equality, 0.8);
    (void)method.derived_extras(unequal.values(), unequal.sizes);
    (void)method.power(entered(0.65, 1.6, 20).context());
    (void)method.power(entered(0.65, 1.2, 0.5).context());
    // Must come last. The discarded calls above reach further texts in French: the recruiting
    // sentence, the derived rows, the refusal of a treatment rate of 1.04 and that of a size of
    // 0.5.
    french_texts::expect_no_missing_keys(method);
}

// Those that need no modifier, Blackwelder's three equality rows;
// modifiers/tests/ratio_proportions_modifiers_test.cpp runs all of them with
// the modifiers registered.
TEST(TwoProportionsRiskRatio, PublishedExamplesWithoutModifiersReproduceThroughTheCatalogue) {
    const auto reports = facade().method_validation("proportions-two-sample-risk-ratio");
    ASSERT_TRUE(reports);
    // All the examples are reported, though only the three that need no modifier are expected to
    // run here.
    ASSERT_EQ(reports->size(), 75u);
    const std::vector<std::string> run =
        catalogue_checks::expect_passed(*reports, catalogue_checks::Examples::unmodified);
    EXPECT_EQ(run, (std::vector<std::string>{
                       "blackwelder-1993-table-1-p1-0.025-p2-0.05-r0-1-n2000-k0.5",
                       "blackwelder-1993-table-1-p1-0.05-p2-0.1-r0-1-n500-k0.5",
                       "blackwelder-1993-table-1-p1-0.15-p2-0.3-r0-1-n200-k0.5"}));
    // The row with 60% treated enters 200 control participants and a ratio of 1.5.
    const std::vector<Fixture> fixtures = method.fixtures();
    // The position is fixed, so inserting a fixture earlier in the list moves this row; the id
    // check then shows the shift.
    const Fixture& k6 = fixtures.at(62);
    EXPECT_EQ(k6.id, "blackwelder-1993-table-1-p1-0.005-p2-0.05-r0-0.5-n500-k0.6");
    // Of 500 participants 60% are treated, which leaves 200 on control, and 300 / 200 = 1.5. The
    // tolerances allow for the rounding in that conversion.
    EXPECT_NEAR(*k6.values.values.at("participants_per_arm").if_real(), 200, 1e-9);
    EXPECT_NEAR(*k6.values.values.at("allocation_ratio").if_real(), 1.5, 1e-12);
    EXPECT_EQ(k6.modifiers, (std::vector<std::string>{"frame", "allocation"}));
}

}  // namespace
}  // namespace sorvelt::proportions
