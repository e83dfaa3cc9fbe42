// What "proportions-dunnett-vs-control" shows the user: its catalogue entry
// and its schema.

#include "methods/proportions/dunnett_vs_control/dunnett_vs_control.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/probability_params.hpp"

namespace sorvelt::proportions {
namespace {

using dunnett_vs_control::size_axis;

}  // namespace

// Describes the method to its users and does no statistics: metadata() supplies the text and
// search terms of the catalogue entry, while schema() declares the inputs, the scale the margin is
// entered on, the size axis and the questions the method will or will not answer. Both build their
// result from constants on each call and share no state. The ids spelled here are also lookup keys
// elsewhere: the sentence and the fixtures use "power_definition", "p_treatment" and option ids
// such as "all_pairs", so an id has to be renamed in those places together.
MethodMeta DunnettProportions::metadata() const {
    return MethodMeta{
        "proportions-dunnett-vs-control",
        "M2",
        "Dunnett — several treatments against one control, binary outcome",
        "Sizes a parallel trial of K treatment arms and one shared control with a binary "
        "response, analysed by Dunnett's one-sided many-to-one procedure on the "
        "arcsine-transformed proportions. The family-wise error rate is controlled exactly "
        "through the known correlation between comparisons, so the trial is smaller than a "
        "Bonferroni-adjusted one; power is offered for at least one arm, for every arm, and for "
        "one nominated arm.",
        {"Dunnett", "many-to-one", "multiple comparisons with a control", "dose-finding",
         "several doses versus placebo", "multi-arm", "arcsine", "family-wise error rate",
         "Kieser"},
        {"proportions", "binary", "multi-arm", "multiplicity", "dose-response"},
        Maturity::beta,
    };
}

// Fills one schema in four steps: parameters, the control group, the size axis and the targets.
// The steps are tied together by id rather than by pointer, so "p_control" must be spelled alike
// in the parameter list and in the group's variant, and "control" and "proportion" alike in
// in_variant() and in the group.
ParameterSchema DunnettProportions::schema() const {
    ParameterSchema s;
    // The defaults form a complete design, three arms at 0.6 against a control of 0.5, which is
    // the one worked in PASS chapter 911. The vector names "treatments" as its companion
    // parameter, so that id must match the first entry. The default choices, "higher_better" and
    // "any_pair", are repeated as fallbacks where the justification sentence reads them; change
    // both places together, or the sentence could describe a different default from the one shown
    // here. The allocation ratio, error rate, frame and margin are read by this method's code but
    // are not declared in this list.
    s.params = {
        ParamSpec::integer("treatments", "Number of treatment arms",
                           "How many arms are compared with the one control; the trial has one "
                           "more group than this and makes this many comparisons. At one arm the "
                           "procedure is the one-sided two-proportion test on the arcsine scale.",
                           Dimension::count, Bounds{1.0, 64.0, false, false})
            .with_default(ParamValue::integer(3))
            .with_typical("two to five doses against a control", 2, 5),
        probability_params::rate(
            "p_control", "Response proportion in the control arm (P₀)",
            "The proportion of control participants expected to respond. A "
            "non-inferiority or superiority margin, when a frame is active, is a "
            "distance on this scale — PASS's δ, entered as a positive number.")
            .with_default(ParamValue::real(0.5))
            .in_variant("control", "proportion"),
        ParamSpec::vector("p_treatment", "Response proportion in each treatment arm",
                          "The proportion expected to respond in each treatment arm, in arm "
                          "order. Each must be better than the control in the tested direction "
                          "(after any margin); a dose expected to do nothing is not a comparison "
                          "Dunnett's one-sided procedure can size. The first arm is the one 'per "
                          "comparison' power refers to.",
                          Dimension::probability, probability_params::open_unit, "treatments",
                          "Treatment {i}", 0.6),
        params::choice("direction", "Direction in which a treatment is better",
                       "Whether a higher response proportion is the better one (a cure) or a "
                       "lower one (an adverse event). Dunnett's procedure here is one-sided in "
                       "that direction, as PASS's chapters have it.",
                       {ChoiceOption::make("higher_better", "Higher is better", "Ha: Pᵢ > P₀."),
                        ChoiceOption::make("lower_better", "Lower is better", "Ha: Pᵢ < P₀.")},
                       "higher_better"),
        params::choice(
            "power_definition", "Power to size against",
            "What 'power' should mean with more than one comparison. Any pair — the chance that "
            "at least one treatment is found better, Kieser's disjunctive power and the "
            "definition PASS's examples size to — is the default. All pairs asks that every "
            "treatment be found better, and is much lower. Per comparison is the chance that the "
            "first treatment listed is found better, at Dunnett's critical value.",
            {ChoiceOption::make("any_pair", "Any pair (disjunctive)",
                                "At least one treatment is found better than the control."),
             ChoiceOption::make("all_pairs", "All pairs (conjunctive)",
                                "Every treatment is found better than the control."),
             ChoiceOption::make("per_comparison", "Per comparison (first arm)",
                                "The first treatment listed is found better than the control.")},
            "any_pair"),
    };

    // This group exists to give the margin a scale. It has a single variant, so it offers no
    // choice of parameterisation, and asking for another one, such as "odds", is refused as
    // unknown.
    ParameterisationGroup control;
    control.id = "control";
    control.label = "Control response";
    control.help =
        "The control arm's response proportion, which sets the scale a margin is "
        "entered on.";
    // Default and canonical are the same variant, so the entered proportion passes through
    // unchanged: 0.5 stays 0.5.
    control.default_variant = "proportion";
    control.canonical_variant = "proportion";
    control.is_outcome_scale = true;
    // The margin is a plain difference in proportions, applied before the arcsine transformation.
    // With a control of 0.5 and a non-inferiority margin of 0.1, a treatment at 0.5 is compared as
    // if it responded at 0.6; under superiority by 0.05, a treatment at 0.55 is brought back to
    // 0.5 and is no longer better than the control.
    control.variants = {
        ParameterisationVariant::make("proportion", "Proportion",
                                      "The control arm's response proportion.", {"p_control"})
            .with_margin("Margin, as a difference in proportions (0.1 lets each treatment "
                         "respond up to 0.1 less than the control under non-inferiority; 0.05 "
                         "asks it to respond at least 0.05 more under superiority — PASS's δ)")};
    // The group is moved into the schema, so any further change to it has to come before this
    // line.
    s.groups.push_back(std::move(control));

    // The axis counts the control arm alone, so a solved size is not the size of the trial. At 101
    // controls, a ratio of 1.5 and three treatments, each treatment arm has 152 participants and
    // the trial has 557.
    s.size_axes.push_back(SizeAxis::participants(
        size_axis,
        "Participants in the control arm (each treatment arm has the allocation ratio times "
        "this; equal arms by default)"));
    // An admitted target carries no text, whereas a refused one carries the reason a user can be
    // shown. Sample size and power are the two admitted, and the published fixtures exercise both.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, false,
         "The effect here is a proportion per treatment arm, not one number: a single detectable "
         "value would have to assume how the arms share it. Enter the proportions and read the "
         "power."},
        {InferenceTarget::precision, false,
         "Simultaneous confidence intervals for several differences from a control are a "
         "different quantity from the power of Dunnett's test, and no source on disk sizes them "
         "for proportions."},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "This design has no time axis: the response is assessed at a fixed follow-up, so "
         "calendar time does not enter the power function."},
    };
    return s;
}

}  // namespace sorvelt::proportions
