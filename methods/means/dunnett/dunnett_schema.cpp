// The parameter schema of "means-dunnett-vs-control".

#include "methods/means/dunnett/dunnett.hpp"
#include "methods/means/mean_difference.hpp"
#include "methods/means/multi_arm_comparisons.hpp"
#include "methods/means/multi_arm_targets.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/outcome_params.hpp"

namespace sorvelt::means {

// The ids spelled here are the strings other methods look up: justification reads "treatments" and
// "power_definition" by the same literals, and the examples set "tails" and "treatments". A
// renamed id would still compile and only go wrong at run time. The size axis set further down
// starts at two per group, which is stricter than dunnett::layout: that one accepts a fractional
// 1.5 per group, since two treatments and a control then leave 3 × 1.5 − 3 = 1.5 degrees of
// freedom.
ParameterSchema DunnettVsControl::schema() const {
    ParameterSchema s;
    // The order can be observed: the French test reads params[2] as the power definition and its
    // options[2] as all pairs. The lower bound of 2 treatments agrees with dunnett::layout, which
    // refuses 1. The default of 3 gives four groups and three comparisons. A new power definition
    // needs more than an option here, because power refuses a definition it does not know, while
    // justification would word it as per comparison.
    s.params = {
        ParamSpec::integer("treatments", "Number of treatment arms",
                           "How many arms are compared with the control. The trial has one more "
                           "group than this, and makes this many comparisons. Two or three doses "
                           "against a placebo is the usual shape.",
                           Dimension::count, Bounds{2.0, std::nullopt, false, false})
            .with_default(ParamValue::integer(3))
            .with_typical("two to five doses against a control", 2, 5),
        outcome_params::sd(
            "Standard deviation within a group",
            "The anticipated standard deviation of the outcome within any one arm. "
            "Assumed common to all arms, including the control, because the variance "
            "every comparison is referred to is pooled across all of them.",
            1.0),
        multi_arm::power_definition_param(
            "What 'power' should mean when there is more than one comparison. Per comparison is "
            "the probability that one nominated comparison reaches significance, and is the only "
            "one that does not assume every treatment arm has the same true effect. Any pair and "
            "all pairs do assume that, and differ enormously from each other: with four arms at "
            "80% per-comparison power, all-pairs power is nearer 50%.",
            {ChoiceOption::make("per_comparison", "Per comparison",
                                "One nominated treatment versus control reaches significance."),
             ChoiceOption::make("any_pair", "Any pair (disjunctive)",
                                "At least one treatment is found to differ from the control."),
             ChoiceOption::make("all_pairs", "All pairs (conjunctive)",
                                "Every treatment is found to differ from the control.")}),
        params::choice(
            "tails", "Direction tested",
            "Whether each comparison is one- or two-sided. Dunnett tabulated both, and a "
            "dose-finding trial asking only whether a dose beats placebo is legitimately "
            "one-sided. Ignored when a margin frame is active: a margin frame is one-sided by "
            "convention.",
            {ChoiceOption::make("two_sided", "Two-sided",
                                "A treatment may be found better or worse than the control."),
             ChoiceOption::make("one_sided", "One-sided",
                                "Only a treatment better than the control can be declared.")},
            "two_sided"),
        multi_arm::mean_difference_param(
            "Difference from the control",
            "The true difference between a treatment mean and the control mean, in the units of "
            "the outcome. Applied to every treatment arm when the any- or all-pairs definitions of "
            "power are selected; under the per-comparison definition it is the difference for the "
            "one comparison being sized."),
        outcome_params::standardised_difference(
            "Standardised difference",
            "The difference from the control divided by the within-group standard "
            "deviation — Vuvez's d."),
        mean_difference::mean_param(
            "mean_control", "Control mean",
            "The anticipated mean in the control arm, in the units of the outcome."),
        mean_difference::mean_param(
            "mean_treatment", "Treatment mean",
            "The anticipated mean in a treatment arm, in the units of the outcome."),
    };
    // The variant written out here is the pair of means. to_canonical reduces it to treatment
    // minus control, so 10 and 11.5 become a difference of 1.5. The way back keeps the control
    // mean as entered and moves only the treatment mean.
    s.groups.push_back(multi_arm::effect_group(
        "How far a treatment arm is from the control.", "Difference from control",
        {ParameterisationVariant::make("means", "Control and treatment means",
                                       "Enter the two means and let the difference follow.",
                                       {"mean_control", "mean_treatment"})}));

    // The pooled variance needs a degree of freedom: two per group at least.
    s.size_axes.push_back(
        SizeAxis::participants(
            multi_arm::per_group_axis,
            "Participants per group (the control and every treatment arm are of equal size)")
            .at_least(2));
    // What is passed is prose alone, the explanation of why an interval width is not a sizing
    // target for simultaneous intervals.
    s.targets = multi_arm::targets(
        "Dunnett's procedure produces a set of simultaneous confidence intervals, so sizing to a "
        "width means sizing to the width of all of them at once. That is a well-defined question "
        "and a different one, and no source on disk sizes it.");
    return s;
}

}  // namespace sorvelt::means
