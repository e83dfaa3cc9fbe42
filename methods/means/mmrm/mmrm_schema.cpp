// The parameter schema of "means-mmrm-last-visit".

#include "methods/means/mmrm/mmrm.hpp"
#include "methods/means/multi_arm_targets.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/outcome_params.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::means {
namespace {

using mmrm::size_axis;

}  // namespace

// The schema is tied together by string ids: "retention" names "visits" as its axis, `in_variant`
// names the group "effect" and one of its variants, and each variant lists its parameters by id.
// `justification` reads "visits", "retention", "correlation", "standardised_effect", "method",
// "tails" and "correlation_structure" under the same names, so an id renamed here must be renamed
// there too.
ParameterSchema Mmrm::schema() const {
    ParameterSchema s;
    // The default of four ones for "retention" matches the default of four for "visits"; change
    // both together. A true flag in `Bounds` marks an open end: a retention of 0 and a correlation
    // of 1 are outside, while a retention of 1 and a correlation of 0 are allowed. The bounds hold
    // entry by entry, so the rule that retention must not rise cannot be expressed here and is
    // refused by `power`.
    s.params = {
        ParamSpec::integer("visits", "Number of post-baseline visits",
                           "How many times the outcome is measured after randomisation, counting "
                           "the final one the treatment effect is judged at. Baseline is not one "
                           "of these.",
                           Dimension::count, Bounds{2.0, 64.0, false, false})
            .with_default(ParamValue::integer(4))
            .with_typical("more than about twelve visits adds little", 2, 12),
        ParamSpec::vector("retention", "Fraction still in follow-up at each visit",
                          "The proportion of randomised participants expected to provide a "
                          "measurement at each visit, counting from the first post-baseline one. "
                          "It must not increase: dropout here is monotone, so 1, 0.9, 0.85, 0.8 "
                          "is a profile and 1, 0.8, 0.9, 0.8 is not. All ones means no dropout.",
                          Dimension::probability, Bounds{0.0, 1.0, true, false}, "visits",
                          "Visit {i}", 1.0)
            .with_default(ParamValue::vector({1, 1, 1, 1})),
        ParamSpec::real("correlation", "Correlation between adjacent visits",
                        "How strongly consecutive measurements on the same participant agree. "
                        "This is what makes a dropout's earlier visits worth keeping: at zero "
                        "correlation the analysis is worth no more than a completers analysis, "
                        "and the stronger it is the less dropout costs.",
                        Dimension::dimensionless, Bounds{0.0, 1.0, false, true})
            .with_default(ParamValue::real(0.6))
            .with_typical("clinical measurements repeated over months", 0.3, 0.8),
        ParamSpec::real("standardised_effect", "Standardised effect at the last visit",
                        "The treatment difference at the final visit divided by the standard "
                        "deviation there.",
                        Dimension::dimensionless, Bounds{})
            .with_default(ParamValue::real(0.5))
            .in_variant("effect", "standardised"),
        ParamSpec::real("mean_difference", "Treatment difference at the last visit",
                        "The difference between the arms' mean outcomes at the final visit, in "
                        "the units of the outcome.",
                        Dimension::outcome_scale, Bounds{})
            .with_default(ParamValue::real(0.5))
            .in_variant("effect", "raw"),
        // No default: a difference in the outcome's units says nothing without
        // the outcome's own spread, so the raw entry refuses it as missing.
        outcome_params::sd("Standard deviation at the last visit",
                           "The within-arm standard deviation of the outcome at the final visit.",
                           std::nullopt)
            .in_variant("effect", "raw"),
        params::choice(
            "correlation_structure", "Correlation structure",
            "How the correlation between two visits falls away as they get further apart. "
            "Autoregressive is the usual assumption for clinical measurements over time; compound "
            "symmetry takes every pair of visits equally correlated and is the more conservative "
            "of the two for a distant last visit.",
            {ChoiceOption::make("ar1", "Autoregressive — correlation decays with the gap",
                                "Adjacent visits correlate at the entered value, visits two apart "
                                "at its square, and so on."),
             ChoiceOption::make("compound_symmetry",
                                "Compound symmetry — every pair equally correlated",
                                "One correlation for every pair of visits, however far apart.")},
            "ar1"),
        params::choice(
            "method", "Test",
            "Lu, Luo and Chen give both. The t test accounts for estimating the variance and is "
            "what they recommend; the normal test is the large-sample form their z column "
            "tabulates, and is a participant or two smaller.",
            {ChoiceOption::make("t", "t test (recommended)",
                                "Exact noncentral t on the trial's own degrees of freedom."),
             ChoiceOption::make("normal", "Normal test",
                                "Treats the variance as known; Lu's z column.")},
            "t"),
        z_approx::tails_spec("Lu's tables are two-sided at 0.05, which is the usual shape "
                             "for a treatment comparison at the last visit."),
    };

    // The group offers two spellings of one quantity. A difference of 5 with a standard deviation
    // of 10 and a standardised effect of 0.5 describe the same trial.
    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help =
        "The treatment difference at the final visit, standardised or in outcome units. Only the "
        "last visit's effect enters: the earlier ones contribute information, not signal.";
    // Entry starts from the raw spelling. As "sd" has no default, a request that leaves it out
    // under this variant is refused as missing rather than sized on an assumed spread.
    effect.default_variant = "raw";
    // The power calculation and the sentence read "standardised_effect", so a raw entry has to be
    // converted first, through `to_canonical`.
    effect.canonical_variant = "standardised";
    // These lists mirror the `in_variant` tags above: a parameter tagged "raw" has to appear under
    // "raw" here, and a new one needs both entries. The raw variant takes two parameters because
    // the difference alone does not fix the standardised effect.
    effect.variants = {
        ParameterisationVariant::make("standardised", "Standardised effect",
                                      "The difference over the standard deviation.",
                                      {"standardised_effect"}),
        ParameterisationVariant::make("raw", "Difference and standard deviation",
                                      "In the units of the outcome.", {"mean_difference", "sd"}),
    };
    // The group must be complete by this point, since the move leaves the local without usable
    // contents.
    s.groups.push_back(std::move(effect));

    // The axis counts the whole trial, not one arm. Its floor is the one both tests share; the t
    // test needs three participants, for at least one of its N − 2 degrees of freedom, and `power`
    // refuses fewer because that depends on the choice of "method".
    s.size_axes.push_back(
        // A two-arm trial: two participants at least.
        SizeAxis::participants(size_axis, "Participants randomised in total, across both arms")
            .at_least(2));
    // Both arguments are reasons for not offering a target: first the confidence-interval
    // half-width, then the duration. As both are plain text, swapping them would still compile and
    // attach each reason to the wrong target.
    s.targets = multi_arm::targets(
        "Sizing to a confidence-interval half-width for the difference at the last visit is well "
        "defined, but no source on disk works an example of it, so it is not offered rather than "
        "offered unchecked.",
        "The visits are entered as a count and a retention profile rather than as calendar "
        "times, so there is no duration for the solver to vary.");
    return s;
}

}  // namespace sorvelt::means
