// Two proportions compared as an odds ratio by the z-test on the log odds
// ratio, through its contract and the catalogue: powers and sizes against a
// direct computation in R with either variance and in every frame, the
// pooled variance refused under a margin, a margin entered either way
// round, the refusals in their order, the conversions, the derived rows, the
// sentence in both languages, and the published examples.

#include <gtest/gtest.h>

#include <cmath>

#include "core/i18n/lang.hpp"
#include "methods/proportions/tests/catalogue_checks.hpp"
#include "methods/proportions/tests/z_contract.hpp"
#include "methods/proportions/two_sample_odds_ratio/two_sample_odds_ratio.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::proportions {
namespace {

using contract_inputs::Inputs;
using contract_inputs::solved;
using z_tests::analysis_of;
using z_tests::frame_of;
using z_tests::outcome;

// One instance serves all the tests; the calls made on it are const and take their inputs as
// arguments, so no test depends on another.
const TwoProportionsOddsRatio method;

using catalogue_checks::facade;

// One expected power with its design. The rows are filled by position from the included file, so
// the order of the fields is part of that file's format.
struct PowerReference {
    // Flags and the frame are held as numbers because a row is all doubles: pooled counts as set
    // when above 0, and frame and lower are turned into an analysis by analysis_of.
    double p_control, log_ratio, n, allocation, pooled, frame, lower, margin, alpha, power;
};
// The macro defined around the include selects the block of the reference file to take in. It is
// undefined straight after, so that the second include below brings in the sizes alone.
constexpr PowerReference power_reference[] = {
#define ODDS_RATIO_POWERS
#include "methods/proportions/tests/reference/ratio_powers_reference.inc"
#undef ODDS_RATIO_POWERS
};

// One expected size with its design. The order differs from PowerReference: n is the answer and
// stands last, after the target power, and there is no size among the inputs.
struct SizeReference {
    double p_control, log_ratio, allocation, pooled, frame, lower, margin, alpha, target, n;
};
constexpr SizeReference size_reference[] = {
#define ODDS_RATIO_SIZES
#include "methods/proportions/tests/reference/ratio_powers_reference.inc"
#undef ODDS_RATIO_SIZES
};

// Builds the inputs of one design on the canonical log scale, at a level of 0.05. Without n no
// size is entered, which is what a solve for the size needs.
Inputs entered(double p_c, double log_ratio, std::optional<double> n, bool pooled = false,
               double allocation = 1) {
    Inputs in;
    in.nums = {{"p_control", p_c}, {"log_odds_ratio", log_ratio}, {"alpha", 0.05}};
    // An equal allocation is left out rather than entered as 1, so these calls also cover the
    // value the method assumes when the ratio is absent.
    if (allocation != 1) in.nums["allocation_ratio"] = allocation;
    if (n) in.sizes = {{"participants_per_arm", *n}};
    in.choices = {{"variance", pooled ? "pooled" : "anticipated"}};
    return in;
}

TEST(TwoProportionsOddsRatio, PowersAndSizesAgreeWithTheLogOddsTestComputedInR) {
    // The row count is pinned because an empty or shortened block in the reference file would
    // otherwise let the loop pass with little or nothing checked.
    ASSERT_EQ(std::size(power_reference), 8u);
    for (const PowerReference& r : power_reference) {
        const Inputs in = entered(r.p_control, r.log_ratio, r.n, r.pooled > 0, r.allocation);
        // The level comes from the row through the analysis; the alpha that entered() puts among
        // the numbers is not the one being tested here.
        const auto power =
            method.power(in.context(analysis_of(r.frame, r.margin, r.alpha, r.lower)));
        ASSERT_TRUE(power) << r.p_control << " " << r.log_ratio << ": " << power.error().text();
        EXPECT_NEAR(*power, r.power, 1e-14) << r.p_control << " " << r.log_ratio;
    }
    ASSERT_EQ(std::size(size_reference), 5u);
    for (const SizeReference& r : size_reference) {
        const Inputs in = entered(r.p_control, r.log_ratio, std::nullopt, r.pooled > 0,
                                  r.allocation);
        // Runs the search over sizes rather than a single power, so a wrong rounding or starting
        // point shows up even when the powers above agree.
        const auto n = in.solve(method, r.target, analysis_of(r.frame, r.margin, r.alpha, r.lower));
        ASSERT_TRUE(n) << r.p_control << " " << r.log_ratio << ": " << n.error().text();
        EXPECT_EQ(*n, static_cast<std::int64_t>(r.n)) << r.p_control << " " << r.log_ratio;
    }
}

// Tries the pooled variance under each margin frame and then under equality, with the same rates
// and size throughout, so that only the frame and the variance decide the outcome.
TEST(TwoProportionsOddsRatio, ThePooledVarianceIsForTheEqualityTestOnly) {
    const std::string refusal =
        "variance: the pooled variance has no common proportion to pool at under a margin; "
        "choose the variance at the anticipated proportions (Ruda's Equation 4.21)";
    for (const Frame frame : {Frame::superiority(0.1), Frame::non_inferiority(0.1),
                              Frame::equivalence(0.4)}) {
        EXPECT_EQ(outcome(method.power(entered(0.3, 0.2, 400, true).context({frame, 0.05}))),
                  refusal);
        // The same design with the anticipated variance is computed, which shows that the refusal
        // above comes from the variance and not from the margin or the rates.
        EXPECT_EQ(outcome(method.power(entered(0.3, 0.2, 400).context({frame, 0.05}))), "value");
    }
    EXPECT_EQ(outcome(method.power(entered(0.3, 0.2, 400, true).context())), "value");
    // A form outside the two known ones is refused by name instead of falling back to the default.
    Inputs other = entered(0.3, 0.2, 400);
    other.choices["variance"] = "exact";
    EXPECT_EQ(outcome(method.power(other.context())),
              "variance: `exact` is not one of the variance forms");
}

TEST(TwoProportionsOddsRatio, LowerIsBetterNegatesTheLogOddsRatio) {
    // At a control rate of 0.5, where ψ and 1/ψ give mirrored rates, 0.8
    // lower-better is 1.25 higher-better.
    const Analysis higher{Frame::non_inferiority(std::log(1.25)), 0.05};
    // With p_C = 0.5 an odds ratio of 0.8 gives p_T = 0.4/0.9 = 0.444 and 1.25 gives 0.625/1.125 =
    // 0.556. These are mirror images about 0.5, so p(1 - p) and the standard error agree, and only
    // the sign of the log ratio is left for the direction to undo.
    const Analysis lower{Frame::non_inferiority(std::log(1.25)), 0.05, Direction::lower_better};
    EXPECT_NEAR(*method.power(entered(0.5, std::log(0.8), 300).context(lower)),
                *method.power(entered(0.5, std::log(1.25), 300).context(higher)), 1e-15);
}

// Inputs are added one at a time, so each expectation also fixes the order of the checks: the
// three missing inputs first, then the control rate, then the size.
TEST(TwoProportionsOddsRatio, RefusalsAndTheEdges) {
    Inputs in;
    EXPECT_EQ(outcome(method.power(in.context())), "missing p_control");
    in.nums["p_control"] = 0.9;
    EXPECT_EQ(outcome(method.power(in.context())), "missing log_odds_ratio");
    // A large ratio on a high control rate is chosen on purpose: p_T = 45/45.1 = 0.9978, still
    // below 1, so the later call with 30 per arm gives a value.
    in.nums["log_odds_ratio"] = std::log(50);
    EXPECT_EQ(outcome(method.power(in.context())), "missing participants_per_arm");
    in.sizes["participants_per_arm"] = 0.5;
    EXPECT_EQ(outcome(method.power(in.context())),
              "participants_per_arm: at least one participant per arm is required");
    // Any positive odds ratio keeps the treatment rate a proportion.
    in.sizes["participants_per_arm"] = 30;
    EXPECT_EQ(outcome(method.power(in.context())), "value");
    // The size is valid by now, so this refusal can only come from the control rate.
    in.nums["p_control"] = 0;
    EXPECT_EQ(outcome(method.power(in.context())),
              "p_control: a proportion must lie strictly between 0 and 1, got 0");

    // An odds ratio of 1 gives the level at every size, so no size is found.
    EXPECT_NEAR(*method.power(entered(0.25, 0, 1000).context()), 0.05, 1e-12);
    // Goes through the catalogue rather than the method because the absence of a solution is
    // reported by the search, not by power().
    ComputeRequest none;
    none.method_id = "proportions-two-sample-odds-ratio";
    none.values = RawValues()
                      .set("p_control", 0.25)
                      .set("odds_ratio", 1)
                      .set("alpha", 0.05)
                      .set("power_target", 0.8);
    const auto refused = facade().compute(none);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind_name(), "no_solution");
}

TEST(TwoProportionsOddsRatio, ConversionsBetweenTheVariants) {
    // The entered values agree with each other: (0.4/0.6)/(0.25/0.75) = 2, so the ratio and the
    // treatment rate must lead to the same logarithm.
    IdMap<double> nums{{"p_control", 0.25}, {"odds_ratio", 2}, {"p_treatment", 0.4}};
    const IdMap<std::vector<double>> vectors;
    const IdMap<std::string> none;
    const Values values{nums, vectors, Selection{none, none}};
    EXPECT_NEAR(**method.to_canonical("effect", "odds_ratio", values), std::log(2), 1e-15);
    EXPECT_NEAR(**method.to_canonical("effect", "proportion", values),
                std::log((0.4 / 0.6) / (0.25 / 0.75)), 1e-15);
    // The result is a success holding no number, since log_odds_ratio is not among the entered
    // values. An unknown variant, checked next, is an error instead.
    EXPECT_FALSE(*method.to_canonical("effect", "log_odds_ratio", values));
    EXPECT_EQ(method.to_canonical("effect", "risk_ratio", values).error().kind_name(),
              "unknown_parameterisation");
    // values reads nums in place, so this change reaches it without building it again. A treatment
    // rate of 1 has infinite odds, and the conversion yields no number.
    nums["p_treatment"] = 1;
    EXPECT_FALSE(*method.to_canonical("effect", "proportion", values));

    // Back from the canonical scale: 50 × 0.9 / (0.1 + 50 × 0.9) = 45/45.1.
    IdMap<double> canonical{{"p_control", 0.9}, {"log_odds_ratio", std::log(50)}};
    const Values back{canonical, vectors, Selection{none, none}};
    const auto p_t = method.from_canonical("effect", "proportion", back);
    ASSERT_TRUE(p_t);
    EXPECT_NEAR(p_t->at(0).value, 45 / 45.1, 1e-15);
    EXPECT_NEAR(method.from_canonical("effect", "odds_ratio", back)->at(0).value, 50, 1e-12);
    // from_canonical has no error to return, so an unknown group gives an empty result here, where
    // to_canonical reports one.
    EXPECT_FALSE(method.from_canonical("excess", "odds_ratio", back));
}

TEST(TwoProportionsOddsRatio, DerivedRowsAndTheSentence) {
    // Pooled variance and unequal allocation together bring out all four rows. The treatment arm
    // is 0.4286 × 1816 = 778.3, taken up to 779, and the total is 1816 + 779 = 2595.
    Inputs asthma = entered(0.2, std::log(1.4), 1816, true, 0.4286);
    const auto rows = method.derived_extras(asthma.values(), asthma.sizes);
    ASSERT_EQ(rows.size(), 4u);
    const double p_t = 1.4 * 0.2 / (0.8 + 1.4 * 0.2);
    EXPECT_EQ(rows[0].id, "risk_difference");
    EXPECT_NEAR(rows[0].value, p_t - 0.2, 1e-15);
    EXPECT_EQ(rows[1].id, "pooled_proportion");
    EXPECT_NEAR(rows[1].value, (0.2 + 0.4286 * p_t) / 1.4286, 1e-15);
    EXPECT_EQ(rows[2].id, "participants_treatment");
    EXPECT_EQ(rows[2].value, 779);
    EXPECT_EQ(rows[3].id, "participants_total");
    EXPECT_EQ(rows[3].value, 2595);
    // With the anticipated variance and equal arms the pooled proportion and the treatment arm
    // drop out, which leaves the risk difference and the total of 2 × 156 = 312.
    Inputs anticipated = entered(0.25, std::log(2), 156);
    const auto two = method.derived_extras(anticipated.values(), anticipated.sizes);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].id, "participants_total");
    EXPECT_EQ(two[1].value, 312);

    CanonicalSet values;
    values.nums = {{"p_control", 0.25}, {"log_odds_ratio", std::log(2)}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    // No variance is chosen in this selection, yet the sentence names the anticipated form, the
    // same default that power() applies.
    const Reported equality{Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, solved("participants_per_arm", 156), equality, 0.80202),
              "A two-arm design requires 156 participants per arm (312 in all) to detect an odds "
              "ratio of 2 (a response rate of 0.4 against 0.25 in the control group) with 80.2% "
              "power at a two-sided significance level of 0.05, by the z-test on the log odds "
              "ratio with the variance at the anticipated proportions (Ruda's Equation 4.20).");
    const IdMap<std::string> pooled{{"variance", "pooled"}};
    const Reported machin{Selection{none, pooled}, {}, InferenceTarget::sample_size};
    EXPECT_NE(method.justification(values, solved("participants_per_arm", 156), machin, 0.8)
                  .find("with the variance at the pooled proportion (Machin's Equation 3.4)."),
              std::string::npos);

    // Texts are rendered in French for as long as this object lives, that is, to the end of the
    // test. English expectations have to stay above it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized(method).meta;
    EXPECT_EQ(meta.title,
              "Deux proportions, rapport de cotes (test z sur le logarithme du rapport de cotes)");
    CanonicalSet allocated = values;
    // An allocation of 0.5 gives 100 on treatment for 200 controls and 110 for 220. The second
    // size passed to solved() is the number to recruit.
    allocated.nums["allocation_ratio"] = 0.5;
    EXPECT_NE(method.justification(allocated, solved("participants_per_arm", 200, 220), machin,
                                   0.8)
                  .find("200 participants dans le bras contrôle et 100 dans le bras traité (300 "
                        "au total\u202F; 220 dans le bras contrôle et 110 dans le bras traité à "
                        "recruter"),
              std::string::npos);
    (void)method.justification(values, solved("participants_per_arm", 156, 170), equality, 0.8);
    (void)method.derived_extras(asthma.values(), asthma.sizes);
    (void)method.power(entered(0.3, 0.2, 0.5).context());
    (void)method.power(entered(0.3, 0.2, 40, true).context({Frame::superiority(0.1), 0.05}));
    // The calls whose results are discarded are made for the texts they render: the recruitment
    // clause, the derived labels and each refusal. They have to come before the check for missing
    // keys, which concludes the test.
    Inputs other = entered(0.3, 0.2, 400);
    other.choices["variance"] = "exact";
    (void)method.power(other.context());
    french_texts::expect_no_missing_keys(method);
}

// Those that need no modifier; modifiers/tests/ratio_proportions_modifiers_test.cpp
// runs all of them with the modifiers registered.
TEST(TwoProportionsOddsRatio, PublishedExamplesWithoutModifiersReproduceThroughTheCatalogue) {
    const auto reports = facade().method_validation("proportions-two-sample-odds-ratio");
    ASSERT_TRUE(reports);
    // Seven examples are registered, of which four run without a modifier. The positions used
    // below follow the order in which the examples are listed, so inserting one shifts them.
    ASSERT_EQ(reports->size(), 7u);
    const std::vector<std::string> run =
        catalogue_checks::expect_passed(*reports, catalogue_checks::Examples::unmodified);
    EXPECT_EQ(run.size(), 4u);
    EXPECT_EQ(reports->at(0).fixture_id, "ruda-4.6.4.1-equality");
    EXPECT_EQ(reports->at(0).actual, 156);
    EXPECT_EQ(reports->at(2).fixture_id, "machin-3.4-mrsa-odds-pooled");
    EXPECT_EQ(reports->at(2).actual, 365);
    EXPECT_EQ(reports->at(6).actual, 54);
}

}  // namespace
}  // namespace sorvelt::proportions
