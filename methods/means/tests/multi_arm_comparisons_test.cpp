// The pieces the multiple-comparison designs of means share: the effect of a
// difference between two group means and its conversions, the pooled
// variance's refusal under the caller's keys, and the powers of one
// comparison and of a many-to-one family, checked where their value is known
// exactly (the level at no shift).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/means/multi_arm_comparisons.hpp"
#include "methods/means/multi_arm_sentence.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::means::multi_arm {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;

TEST(MultiArmComparisons, TheEffectGroupPutsTheDifferenceFirstThenTheStandardisedThenTheMethods) {
    // The third argument holds the variants a method adds of its own; they follow the two shared
    // ones, and leaving it out, as at the end of this block, gives a group of two.
    const ParameterisationGroup effect =
        effect_group("help", "Difference from control",
                     {ParameterisationVariant::make("means", "Two means", "m",
                                                    {"mean_control", "mean_treatment"})});
    EXPECT_EQ(effect.id, "effect");
    EXPECT_EQ(effect.help, "help");
    EXPECT_EQ(effect.default_variant, "difference");
    // The raw difference is both what the user sees first and the form the other variants are
    // converted to, so the conversions below have "mean_difference" as their common ground.
    EXPECT_EQ(effect.canonical_variant, "difference");
    EXPECT_TRUE(effect.is_outcome_scale);
    // Asserted, not expected, because the lines below index the variants up to 2.
    ASSERT_EQ(effect.variants.size(), 3u);
    EXPECT_EQ(effect.variants[0].id, "difference");
    EXPECT_EQ(effect.variants[0].label, "Difference from control");
    EXPECT_EQ(effect.variants[0].params, (std::vector<std::string>{"mean_difference"}));
    EXPECT_EQ(effect.variants[1].params, (std::vector<std::string>{"standardised_difference"}));
    EXPECT_EQ(effect.variants[2].id, "means");
    EXPECT_EQ(effect_group("help", "Difference").variants.size(), 2u);

    const ParamSpec difference = mean_difference_param("Difference", "h");
    EXPECT_EQ(difference.id, "mean_difference");
    EXPECT_EQ(difference.default_value, ParamValue::real(0.5));
}

TEST(MultiArmComparisons, TheDifferenceIsEnteredRawOrStandardisedAndGoesBackBoth) {
    Inputs in;
    // Both spellings are present at once and disagree on purpose: 0.25 standardised is 0.25 × 4 =
    // 1, not 3, so the result shows which one the named variant read. All these numbers are exact
    // in binary, which allows EXPECT_EQ on doubles.
    in.nums = {{"mean_difference", 3.0}, {"standardised_difference", 0.25}, {"sd", 4.0}};
    const Values values = in.values();
    EXPECT_EQ(*difference_to_canonical("effect", "difference", values), 3.0);
    EXPECT_EQ(*difference_to_canonical("effect", "standardised", values), 1.0);
    // A variant that a method adds to the group, such as "means", is refused by the shared
    // conversion in both directions, so that method has to convert it itself.
    EXPECT_EQ(difference_to_canonical("effect", "means", values).error().kind_name(),
              "unknown_parameterisation");
    EXPECT_EQ(difference_to_canonical("other", "difference", values).error().kind_name(),
              "unknown_parameterisation");

    const auto standardised = difference_from_canonical("effect", "standardised", values);
    ASSERT_TRUE(standardised);
    EXPECT_EQ(standardised->front().id, "standardised_difference");
    // The way back starts from the raw difference, 3 / 4 = 0.75, and ignores the 0.25 entered
    // under the same id.
    EXPECT_EQ(standardised->front().value, 0.75);
    EXPECT_FALSE(difference_from_canonical("other", "difference", values));
    EXPECT_FALSE(difference_from_canonical("effect", "means", values));

    // Standardising divides by the SD, so a zero SD has to give an error and not an infinite
    // value.
    in.nums["sd"] = 0;
    EXPECT_FALSE(difference_from_canonical("effect", "standardised", in.values()));
}

TEST(MultiArmComparisons, APooledVarianceWithoutADegreeOfFreedomIsRefusedUnderTheCallersKey) {
    // Exactly one degree of freedom is the smallest value accepted.
    EXPECT_EQ(*pooled_df_under("kernel.means-tukey-all-pairs", 3, 1), 1);
    // NaN compares false with everything, so a plain "less than one" test would let it through;
    // this case keeps the refusal covering it.
    for (const double df : {0.5, 0.0, std::numeric_limits<double>::quiet_NaN()}) {
        const auto refused = pooled_df_under("kernel.means-tukey-all-pairs", 3, df);
        ASSERT_FALSE(refused) << df;
        // The error names the size, which the user can change, and not the degrees of freedom
        // derived from it. Three groups of one participant leave 3 − 3 = 0.
        EXPECT_EQ(param_of(refused.error()), "participants_per_group");
        EXPECT_EQ(reason_of(refused.error()),
                  "3 groups leave no degrees of freedom for the pooled variance at one "
                  "participant each: at least two per group are needed");
    }
    // The language holds until the guard is destroyed at the end of the test, so the English texts
    // are checked before it. The guard needs a name: a temporary would end at once.
    const auto guard = i18n::scope(i18n::Lang::Fr);
    const auto french = pooled_df_under("kernel.means-tukey-all-pairs", 3, 0.5);
    EXPECT_EQ(reason_of(french.error()),
              "3 groupes d’un participant chacun ne laissent aucun degré de liberté pour la "
              "variance commune\u202F: il en faut au moins deux par groupe");
}

TEST(MultiArmComparisons, TheNumberRecruitedPerGroupIsSaidOnlyWhenDropoutInflatedIt) {
    // The leading space belongs to the text, so it can be appended to a sentence as it is; without
    // inflation the result is wholly empty and leaves no stray space.
    EXPECT_EQ(recruited_per_group_under("kernel.means-dunnett-vs-control", 17),
              " (17 recruited per group after dropout inflation)");
    EXPECT_EQ(recruited_per_group_under("kernel.means-dunnett-vs-control", std::nullopt), "");
}

TEST(MultiArmComparisons, WithNoShiftEachPowerIsTheLevelItsCriticalValueHolds) {
    const double df = 36;
    const double alpha = 0.05;
    // One comparison at the t quantile.
    EXPECT_NEAR(per_comparison_power(dist::t_quantile(1 - alpha, df), df, 0, false), alpha, 1e-12);
    // The two-sided test puts α/2 = 0.025 in each tail, and at no shift the two tails add up to
    // the 0.05 expected.
    EXPECT_NEAR(per_comparison_power(dist::t_quantile(1 - alpha / 2, df), df, 0, true), alpha,
                1e-12);
    // Dunnett's critical value holds the family-wise level: at least one of
    // the three comparisons rejects with probability α under no shift.
    const dist::Dunnett law(3, df);
    for (const bool two_sided : {true, false}) {
        const double c = law.critical_value(two_sided, alpha);
        // The second argument chooses the event: true for at least one rejection, false for all
        // three.
        EXPECT_NEAR(many_to_one_power(law, true, c, 0, two_sided), alpha, 1e-9) << two_sided;
        // All three reject less often than any one of them, which rejects
        // less often than at least one.
        const double shift = 3;
        const double all = many_to_one_power(law, false, c, shift, two_sided);
        // The same critical value is used for all three powers, so the events are nested. A shift
        // of 3 keeps the probabilities away from 0 and 1, where the strict inequalities could be
        // lost to rounding.
        const double one = per_comparison_power(c, df, shift, two_sided);
        const double any = many_to_one_power(law, true, c, shift, two_sided);
        EXPECT_LT(all, one);
        EXPECT_LT(one, any);
    }
}

}  // namespace
}  // namespace sorvelt::means::multi_arm
