// Dunnett's many-to-one comparisons through the method contract: the layout
// and its refusals, the frames (one-sided with a margin, equivalence
// refused), the three definitions of power at no effect, the critical values
// between the unadjusted and the Bonferroni ones, the derived rows with the
// sidedness in force, the conversions, the sentence, the published
// examples' ids in either language, and the texts in French.

#include <gtest/gtest.h>

#include <cmath>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/means/dunnett/dunnett.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;

const DunnettVsControl dunnett;

// With sd fixed at 1 the difference is also the standardised difference. Alpha is left out on
// purpose: power takes it from the Analysis, while the derived rows read it from nums, so tests of
// those rows must add it.
Inputs design(double treatments, double n, double difference,
              const char* definition = "per_comparison", const char* tails = "two_sided") {
    Inputs in;
    in.nums = {{"treatments", treatments}, {"sd", 1}, {"mean_difference", difference}};
    in.choices = {{"power_definition", definition}, {"tails", tails}};
    in.sizes = {{"participants_per_group", n}};
    return in;
}

// The error text is evaluated only when the expectation fails, so error() is not called on a
// result that holds a value. The NaN returned after a failure makes the caller's comparison fail
// as well, since no near or less-than check holds for NaN.
double power_of(const Inputs& in, Analysis analysis = {}) {
    const auto power = dunnett.power(in.context(analysis));
    EXPECT_TRUE(power.has_value()) << power.error().text();
    return power.value_or(NAN);
}

TEST(Dunnett, TheLayoutAndItsRefusals) {
    EXPECT_EQ(dunnett::layout({}, 5).error(), ComputeError::missing_parameter("treatments"));
    EXPECT_EQ(reason_of(dunnett::layout({{"treatments", 1}}, 5).error()),
              "Dunnett's procedure adjusts for comparing several treatments with one control; "
              "with a single treatment there is no multiplicity to adjust for and the two-sample "
              "method is the right one");
    // Two treatments and a control make three groups, and one participant in each leaves 3 − 3 = 0
    // degrees of freedom. The refusal is pinned to the size, not to the number of treatments.
    const auto one = dunnett::layout({{"treatments", 2}}, 1);
    EXPECT_EQ(param_of(one.error()), "participants_per_group");
    EXPECT_EQ(reason_of(one.error()),
              "3 groups leave no degrees of freedom for the pooled variance at one participant "
              "each: at least two per group are needed");
    // Fractional sizes have to pass: 3 × 1.5 = 4.5 participants less 3 group means leaves 1.5
    // degrees of freedom. Five treatments at 16 give 96 − 6 = 90.
    const auto half = dunnett::layout({{"treatments", 2}}, 1.5);
    ASSERT_TRUE(half.has_value());
    EXPECT_EQ(half->df, 1.5);
    EXPECT_EQ(half->total, 4.5);
    EXPECT_EQ(half->comparisons, 2u);
    EXPECT_EQ(dunnett::layout({{"treatments", 5}}, 16)->df, 90);

    // Inputs are added one at a time to fix the order in which power asks for them: difference,
    // sd, then size. "treatments" is absent throughout and is still not what gets reported, so the
    // size is asked for before the number of treatments.
    Inputs in;
    EXPECT_EQ(dunnett.power(in.context()).error(),
              ComputeError::missing_parameter("mean_difference"));
    in.nums["mean_difference"] = 1;
    EXPECT_EQ(dunnett.power(in.context()).error(), ComputeError::missing_parameter("sd"));
    in.nums["sd"] = 1;
    EXPECT_EQ(dunnett.power(in.context()).error(),
              ComputeError::missing_parameter("participants_per_group"));
    EXPECT_TRUE(std::isfinite(power_of(design(2, 1.5, 0.5))));
}

// Both refusals come back as errors, not as a power of zero. For equivalence only the opening of
// the reason is checked, so its later wording may change; the unknown definition must be quoted
// back in full.
TEST(Dunnett, EquivalenceAndUnknownDefinitionsAreRefused) {
    const auto equivalence = dunnett.power(design(3, 10, 0.5).context({Frame::equivalence(0.2)}));
    EXPECT_EQ(param_of(equivalence.error()), "frame");
    EXPECT_TRUE(reason_of(equivalence.error()).starts_with("an equivalence frame has no Dunnett "
                                                           "form"));
    EXPECT_EQ(reason_of(dunnett.power(design(3, 10, 0.5, "most_pairs").context()).error()),
              "unknown definition of power `most_pairs`");
}

// All three frames are built to land on the same shifted difference of 0.7: 0.9 − 0.2, 0.5 + 0.2,
// and −0.9 negated and then less 0.2. The reference is an equality test that is one-sided by its
// tails, while the framed designs say two-sided, so a match shows that the tails are ignored. The
// tolerance is there because 0.9 − 0.2 need not round to the same double as 0.7.
TEST(Dunnett, AMarginFrameIsOneSidedWhateverTheTails) {
    for (const char* definition : {"per_comparison", "any_pair", "all_pairs"}) {
        const double one_sided = power_of(design(3, 20, 0.7, definition, "one_sided"));
        // Superiority subtracts the margin, non-inferiority adds it; a lower
        // better direction negates the difference first.
        EXPECT_NEAR(power_of(design(3, 20, 0.9, definition, "two_sided"), {Frame::superiority(0.2)}),
                    one_sided, 1e-13)
            << definition;
        EXPECT_NEAR(
            power_of(design(3, 20, 0.5, definition, "two_sided"), {Frame::non_inferiority(0.2)}),
            one_sided, 1e-13)
            << definition;
        // Alpha is written out only because the direction follows it in the positional
        // initialiser; the design's own default tails are two-sided.
        EXPECT_NEAR(power_of(design(3, 20, -0.9, definition),
                             {Frame::superiority(0.2), 0.05, Direction::lower_better}),
                    one_sided, 1e-13)
            << definition;
    }
}

// With no true difference, the chance that at least one comparison rejects is the family-wise
// error rate itself, so any-pair power must return alpha. This ties the critical value and the
// power calculation to each other without a published table. The other two events are contained in
// the any-pair one and cannot be more likely. The sizes span few and many degrees of freedom: five
// groups give 10, 75 and 270.
TEST(Dunnett, NoEffectGivesTheLevelToTheAnyPairPower) {
    for (const char* tails : {"two_sided", "one_sided"}) {
        for (const double n : {3.0, 16.0, 55.0}) {
            EXPECT_NEAR(power_of(design(4, n, 0, "any_pair", tails)), 0.05, 1e-12) << tails << n;
            EXPECT_LE(power_of(design(4, n, 0, "per_comparison", tails)), 0.05) << tails << n;
            EXPECT_LT(power_of(design(4, n, 0, "all_pairs", tails)), 0.05) << tails << n;
        }
    }
}

TEST(Dunnett, DunnettsFiveArmsAtTheirTwoSizes) {
    // These are tighter than the published examples, which allow 0.005 around 0.8 and 0.9: the
    // computed 0.796 lies within that band, but here it is held to 5e-4.
    EXPECT_NEAR(power_of(design(5, 16, 1.095445, "per_comparison", "one_sided")), 0.796, 5e-4);
    EXPECT_NEAR(power_of(design(5, 21, 1.095445, "per_comparison", "one_sided")), 0.900, 5e-4);
    // The any-pair sizes one above a multivariate-normal critical value.
    Inputs two = design(2, 0, 0.5, "any_pair", "one_sided");
    // design() insists on a size, so the 0 given to it is only a filler and is removed before
    // solving for the size.
    two.sizes.clear();
    // Alpha 0.025 goes in through the Analysis here. The matching examples expect 54.5 and 72.5
    // within 0.5, which 55 and 73 just meet.
    EXPECT_EQ(two.solve(dunnett, 0.8, {Frame::equality(), 0.025}), 55);
    EXPECT_EQ(two.solve(dunnett, 0.9, {Frame::equality(), 0.025}), 73);
    // One participant fewer per group gives 0.797, short of the 0.8 target, which confirms that 55
    // is needed.
    two.sizes["participants_per_group"] = 54;
    EXPECT_NEAR(power_of(two, {Frame::equality(), 0.025}), 0.797, 5e-4);
}

// Keys the rows by id so that tests need not depend on their order. A repeated id would be dropped
// silently by emplace, so the size checks below count distinct ids.
std::map<std::string, DerivedExtra> rows_of(const Inputs& in) {
    std::map<std::string, DerivedExtra> rows;
    // The key is copied from row.id before the row is moved, because a pair builds its first
    // member before its second.
    for (DerivedExtra& row : dunnett.derived_extras(in.values(), in.sizes))
        rows.emplace(row.id, std::move(row));
    return rows;
}

TEST(Dunnett, DerivedRowsWithTheCriticalValuesInForce) {
    // The size carries a tiny excess over 16, as a numeric search might leave. The rows must still
    // show 96 participants and 90 degrees of freedom, not the counts for 17 per group.
    Inputs in = design(5, 16.0000000004, 1);
    // Without alpha there are no critical values, so only the three counting rows appear. Alpha
    // adds four more: Dunnett and Bonferroni, each one-sided and two-sided.
    EXPECT_EQ(rows_of(in).size(), 3u);
    in.nums["alpha"] = 0.05;
    auto rows = rows_of(in);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows.at("groups_total").value, 6);
    EXPECT_EQ(rows.at("participants_total").value, 96);
    EXPECT_EQ(rows.at("df_residual").value, 90);
    EXPECT_NEAR(rows.at("dunnett_critical_value_one_sided").value, 2.267, 5e-4);
    // Dunnett's value must lie strictly between no adjustment and the Bonferroni split, because
    // the comparisons share one control and are correlated. With five comparisons the Bonferroni
    // upper tail is 0.05 / 5 = 0.01 one-sided and 0.05 / 10 = 0.005 two-sided.
    for (const bool two : {true, false}) {
        const char* side = two ? "two_sided" : "one_sided";
        const double dunnett_c = rows.at(std::string("dunnett_critical_value_") + side).value;
        const double bonferroni = rows.at(std::string("bonferroni_critical_value_") + side).value;
        const double unadjusted = dist::t_quantile(two ? 0.975 : 0.95, 90);
        EXPECT_LT(unadjusted, dunnett_c) << side;
        EXPECT_LT(dunnett_c, bonferroni) << side;
        // Compared without a tolerance: the row has to equal the t quantile of this very
        // expression.
        EXPECT_EQ(bonferroni, dist::t_quantile(1 - 0.05 / (two ? 10 : 5), 90)) << side;
    }
    // Rows for both sides are present whatever the tails; only the "in force" ending moves. It
    // marks the Dunnett and the Bonferroni row of the same side together.
    EXPECT_EQ(rows.at("dunnett_critical_value_two_sided").label,
              "Dunnett critical value, two-sided — in force");
    EXPECT_EQ(rows.at("bonferroni_critical_value_one_sided").label,
              "One-sided critical value a Bonferroni split would use instead");
    in.choices["tails"] = "one_sided";
    rows = rows_of(in);
    EXPECT_EQ(rows.at("dunnett_critical_value_two_sided").label,
              "Dunnett critical value, two-sided");
    EXPECT_EQ(rows.at("bonferroni_critical_value_one_sided").label,
              "One-sided critical value a Bonferroni split would use instead — in force");
    // A margin frame is one-sided too.
    in.choices = {{"frame", "non_inferiority"}};
    EXPECT_TRUE(rows_of(in).at("dunnett_critical_value_one_sided").label.ends_with("in force"));
    // One per group is a layout that gets refused, and the derived rows answer that with an empty
    // list, not an error.
    in.sizes["participants_per_group"] = 1;
    EXPECT_TRUE(rows_of(in).empty());
}

TEST(Dunnett, TheEffectEnteredThreeWays) {
    Inputs in;
    // The entries contradict each other on purpose, so that each variant gives its own answer: 0.5
    // as entered, 0.4 × 2 = 0.8 from the standardised difference, and 11.5 − 10 = 1.5 from the
    // means. A conversion that read the wrong field would show up at once.
    in.nums = {{"mean_difference", 0.5}, {"standardised_difference", 0.4}, {"sd", 2},
               {"mean_control", 10},     {"mean_treatment", 11.5}};
    const Values v = in.values();
    // The two dereferences unwrap two layers: the outer one reports an unknown group or variant,
    // the inner one is empty when the inputs are incomplete.
    EXPECT_EQ(**dunnett.to_canonical("effect", "difference", v), 0.5);
    EXPECT_EQ(**dunnett.to_canonical("effect", "standardised", v), 0.8);
    EXPECT_EQ(**dunnett.to_canonical("effect", "means", v), 1.5);
    EXPECT_EQ(dunnett.to_canonical("effect", "ratio", v).error(),
              ComputeError::unknown_variant("effect", "ratio"));
    EXPECT_EQ(dunnett.to_canonical("sd", "difference", v).error(),
              ComputeError::unknown_group("sd"));
    // The way back starts from the canonical difference of 0.5 and ignores the other entries: 0.5
    // / 2 = 0.25, and below 10 + 0.5 = 10.5. Only the treatment mean is returned, so the control
    // mean stays as the user typed it.
    EXPECT_EQ(dunnett.from_canonical("effect", "standardised", v),
              (std::vector<IdValue>{{"standardised_difference", 0.25}}));
    EXPECT_EQ(dunnett.from_canonical("effect", "means", v),
              (std::vector<IdValue>{{"mean_treatment", 10.5}}));
    in.nums.erase("mean_control");
    // A zero sd cannot be divided by, and a missing control mean leaves nothing to subtract from.
    // Both give an empty value and not an error.
    in.nums["sd"] = 0;
    EXPECT_EQ(*dunnett.to_canonical("effect", "means", in.values()), std::nullopt);
    EXPECT_EQ(dunnett.from_canonical("effect", "means", in.values()), std::nullopt);
    EXPECT_EQ(dunnett.from_canonical("effect", "standardised", in.values()), std::nullopt);
}

TEST(Dunnett, TheSentenceForEachDefinitionOfPower) {
    CanonicalSet values;
    // The difference is negative so that the expected text, which says 0.5, also proves that the
    // sign is dropped.
    values.nums = {{"treatments", 2}, {"mean_difference", -0.5}, {"sd", 1}, {"alpha", 0.025}};
    const IdMap<std::string> none;
    IdMap<std::string> any{{"power_definition", "any_pair"}, {"tails", "one_sided"}};
    const Reported reported{Selection{none, any}, {}, InferenceTarget::sample_size};
    // Of the two numbers given, 55 and 54.7, the sentence must print 55 and build its total from
    // it: 3 × 55 = 165.
    const DesignSize size{{{"participants_per_group", SizeStage::analysed, 55, 54.7, true}}};
    EXPECT_EQ(dunnett.justification(values, size, reported, 0.80402),
              "A parallel trial of 2 treatment arms and one control requires 55 participants per "
              "group — 165 in total — to give a probability of 80.4% that at least one of the 2 "
              "comparisons rejects, with every treatment arm at a true difference from the "
              "control of 0.5, assuming a within-group standard deviation of 1. The 2 "
              "comparisons with the control are made by Dunnett's many-to-one procedure, tested "
              "one-sided, which holds the family-wise type I error rate at 0.025 exactly by using "
              "the known correlation between the comparisons rather than a Bonferroni bound, and "
              "so requires fewer participants than a Bonferroni-adjusted design of the same "
              "power.");
    // No tails are chosen here, which the sentence must word as two-sided.
    IdMap<std::string> all{{"power_definition", "all_pairs"}};
    DesignSize recruited = size;
    // The recruited 61 may appear only in the parenthesis; the total stays at the analysed 165 and
    // does not become 183.
    recruited.components.push_back({"participants_per_group", SizeStage::recruited, 61, 61, true});
    const std::string text = dunnett.justification(
        values, recruited, {Selection{none, all}, {}, InferenceTarget::sample_size}, 0.5);
    EXPECT_NE(text.find("requires 55 participants per group (61 recruited per group after "
                        "dropout inflation) — 165 in total — to give a probability of 50.0% that "
                        "all 2 comparisons reject"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("tested two-sided"), std::string::npos);
    // With nothing selected at all, the wording falls back to power per comparison.
    EXPECT_NE(dunnett.justification(values, size, {Selection{none, none}, {}, {}}, 0.9)
                  .find("to give 90.0% power for each comparison with the control, at a true "
                        "difference of 0.5,"),
              std::string::npos);
}

TEST(Dunnett, ThePublishedExamplesKeepTheirIdsInFrench) {
    const std::vector<Fixture> english = dunnett.fixtures();
    // The English list is built before French takes effect, and the named object holds the French
    // scope open for the second call. Comparing whole fixtures then catches a decimal comma or a
    // translated word in an id or a description.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const std::vector<Fixture> in_french = dunnett.fixtures();
    EXPECT_EQ(in_french, english);
    ASSERT_EQ(english.size(), 4u);
    EXPECT_EQ(english[0].id, "dunnett-1955-p1116-n16");
    EXPECT_EQ(english[1].id, "dunnett-1955-p1116-n21");
    EXPECT_EQ(english[2].id, "pass-909-example-1-power80");
    EXPECT_EQ(english[3].id, "pass-909-example-1-power90");
    EXPECT_EQ(english[1].description,
              "Five treatments against one control, within-group SD 1, one true difference of "
              "1.095445, one-sided family-wise alpha 0.05, 21 per group => power 0.9");
    EXPECT_EQ(english[3].description,
              "Two treatments against one control, within-group SD 1, a true difference of 0.5 "
              "in both, one-sided family-wise alpha 0.025, sized to 90% any-pair power. PASS "
              "computes the critical value from the multivariate normal and returns 72; the "
              "exact multivariate t needs one more per group, which is the gap Horn & Vollandt "
              "(1998) measured and PASS's own chapter quotes");
    // Half a participant either side of 54.5 admits both 54, the normal-based answer, and 55, the
    // exact one.
    EXPECT_EQ(english[2].expected, 54.5);
    EXPECT_EQ(english[2].tolerance, 0.5);
}

TEST(Dunnett, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const auto [meta, schema] = french_texts::localized_and_checked(dunnett);
    EXPECT_EQ(meta.title, "Dunnett — plusieurs traitements contre un même contrôle");
    EXPECT_EQ(schema.params[2].param_type.if_choice()->options[2].label,
              "Toutes les paires (conjonctive)");
    // Row labels are rendered when the rows are built, outside the schema and metadata checked
    // above, so they need a look of their own.
    Inputs in = design(5, 16, 1);
    in.nums["alpha"] = 0.05;
    EXPECT_EQ(rows_of(in).at("dunnett_critical_value_two_sided").label,
              "Valeur critique de Dunnett, bilatérale — en vigueur");
}

}  // namespace
}  // namespace sorvelt::means
