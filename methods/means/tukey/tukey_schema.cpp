// The parameter schema of "means-tukey-all-pairs".

#include "methods/means/multi_arm_comparisons.hpp"
#include "methods/means/multi_arm_targets.hpp"
#include "methods/means/tukey/tukey.hpp"
#include "methods/shared/outcome_params.hpp"

namespace sorvelt::means {

// The parameter names and choice names here are the strings the calculation looks up: the group
// count, SD, difference and definition of power are all read by name. Renaming one on this side
// alone makes the calculation refuse it as missing or unknown, or, for the power definition, fall
// back to per-comparison power.
ParameterSchema TukeyAllPairs::schema() const {
    ParameterSchema s;
    // The lower bound of 2 on the group count agrees with the refusal in the layout, which still
    // checks for itself because it can be called with values that never passed through this form.
    // There is no upper bound: the typical range of 3 to 8 is advice, and an excessive count is
    // refused later, once its critical value can no longer be computed. The four definitions must
    // each have a branch in the power calculation, and the justification needs matching wording,
    // since it describes a name it does not recognise as per-comparison power.
    s.params = {
        ParamSpec::integer("groups", "Number of groups",
                           "How many parallel groups the trial compares. Every pair of them is "
                           "compared, so the family has k(k − 1)/2 comparisons: three groups make "
                           "three, six make fifteen.",
                           Dimension::count, Bounds{2.0, std::nullopt, false, false})
            .with_default(ParamValue::integer(3))
            .with_typical("beyond about eight groups ask whether every pair is really a hypothesis",
                          3, 8),
        outcome_params::sd(
            "Standard deviation within a group",
            "The anticipated standard deviation of the outcome within any one group. "
            "Assumed common to all groups, because the variance every pair is "
            "referred to is pooled across all of them.",
            1.0),
        multi_arm::power_definition_param(
            "What 'power' should mean when every pair is compared. Per comparison is the "
            "probability that one nominated pair, differing by the entered amount, is declared "
            "different, and assumes nothing about the other groups. Any pair and all pairs assume "
            "one group sits apart from the rest by that amount and the rest are equal. Coverage "
            "and narrowness is Hsu's bound: the chance that every simultaneous interval covers "
            "and is narrower than the entered difference, valid for any configuration of means "
            "and never above 1 − alpha.",
            {ChoiceOption::make("per_comparison", "Per comparison",
                                "One nominated pair of groups is declared different."),
             ChoiceOption::make("any_pair", "Any pair (disjunctive)",
                                "At least one of the pairs that differ is declared different, "
                                "with one group apart from the rest."),
             ChoiceOption::make("all_pairs", "All pairs (conjunctive)",
                                "Every pair that differs is declared different, with one group "
                                "apart from the rest."),
             ChoiceOption::make("coverage_and_narrowness", "Coverage and narrowness (Hsu)",
                                "All simultaneous intervals cover and are narrower than the "
                                "difference; a bound for every configuration, at most 1 − "
                                "alpha.")}),
        multi_arm::mean_difference_param(
            "Difference between two group means",
            "The true difference between two group means that the design must detect, in the "
            "units of the outcome. Under per-comparison power it is the difference of the one "
            "nominated pair; under any-pair and all-pairs power it is how far one group sits "
            "from the other, equal, groups; under Hsu's definition it is the smallest difference "
            "worth declaring."),
        outcome_params::standardised_difference(
            "Standardised difference",
            "The difference between the two means divided by the within-group standard "
            "deviation — Vuvez's d for the pair."),
    };
    // Ties together the ways of entering the effect, whose conversions are the method's canonical
    // functions. The calculation itself reads only the raw difference, so a standardised entry has
    // to be converted first: with SD 5.3, a standardised difference of 2 means a raw difference of
    // 10.6.
    s.groups.push_back(multi_arm::effect_group(
        "How far apart the two group means being compared are.", "Difference between two means"));

    // The pooled variance needs a degree of freedom: two per group at least.
    s.size_axes.push_back(
        SizeAxis::participants(multi_arm::per_group_axis,
                               "Participants per group (all groups of equal size)")
            .at_least(2));
    // The text explains to the user why sizing to an interval width is not among the targets. It
    // refers to the definition of power as being above, so it relies on that parameter being shown
    // earlier in the form.
    s.targets = multi_arm::targets(
        "Tukey's procedure produces a set of simultaneous confidence intervals, so sizing to a "
        "width means sizing to the width of all of them at once; Hsu's coverage-and-narrowness "
        "definition above is the power-side of that question. No source on disk sizes to a stated "
        "width with a tolerance probability, so it is not offered rather than offered unchecked.");
    return s;
}

}  // namespace sorvelt::means
