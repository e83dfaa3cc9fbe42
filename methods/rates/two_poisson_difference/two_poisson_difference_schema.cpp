// The parameter schema of "rates-two-poisson-difference": the control rate,
// the effect as the treatment rate or the rate difference, the exposure per
// subject, the test statistic and the sidedness; the control group's size
// axis and the targets, precision among them.

#include "methods/rates/rate_targets.hpp"
#include "methods/rates/two_poisson_difference/two_poisson_difference.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/dimensionless_param.hpp"
#include "methods/shared/two_groups.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::rates {
namespace {

// The figures given for the three rates agree with one another: 1 and 0.75 differ by −0.25. The
// difference is given its own Bounds{} because it may be negative; whether λ₁ + d stays positive
// depends on two inputs and is left to read(). The choice ids "large_sample" and "square_root" are
// compared as plain strings in power(), where any value other than "square_root" takes the
// large-sample path, so a renamed option would change the statistic without an error.
std::vector<ParamSpec> params() {
    return {
        dimensionless::real_param(
            "rate_control", "Control-group rate λ₁",
            "The anticipated event rate per unit of exposure in the control group.", 1)
            .with_typical("events per unit of exposure", 0.01, 5),
        dimensionless::real_param(
            "rate_treatment", "Treatment-group rate λ₂",
            "The anticipated event rate per unit of exposure in the treatment group.", 0.75)
            .in_variant("effect", "rate_treatment"),
        dimensionless::real_param(
            "rate_difference", "Rate difference λ₂ − λ₁",
            "The treatment rate less the control rate — the canonical effect; a margin is "
            "entered on this scale.",
            -0.25, Bounds{})
            .in_variant("effect", "rate_difference"),
        dimensionless::real_param(
            "exposure_per_participant", "Exposure per subject",
            "The follow-up each subject contributes, in the units the rates are per — 1 when the "
            "rate is per subject over the study. Machin's total person-time is the subjects "
            "times this.",
            1),
        params::choice("test_statistic", "Test statistic",
                       "Mathews's large-sample z-test on the rate difference, or its square-root "
                       "transform, which approaches normality at smaller counts.",
                       {ChoiceOption::make("large_sample", "Large-sample z (default)",
                                           "The difference of rates over its standard error at "
                                           "the anticipated rates; appropriate when each group's "
                                           "count exceeds about 30."),
                        ChoiceOption::make("square_root", "Square-root transform",
                                           "The difference of root rates over ½√(1/(n₁t) + "
                                           "1/(n₂t)).")},
                       "large_sample"),
        z_approx::tails_spec("Two-sided is Mathews's and PASS's default; a one-sided test "
                             "spends alpha on the anticipated direction."),
    };
}

// The variant ids must match the strings that to_canonical() and from_canonical() test; an id they
// do not know is refused by the first and gives nothing from the second.
ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help = "The treatment rate, or its difference from the control rate.";
    // The default and canonical variants differ: a user starts from the treatment rate, while the
    // computation works on the difference, so 0.75 against a control rate of 1 is carried as
    // −0.25.
    g.default_variant = "rate_treatment";
    g.canonical_variant = "rate_difference";
    g.is_outcome_scale = true;
    // Each variant lists just its own parameter. The control rate belongs to neither, though
    // converting a treatment rate needs it, because it is an input under both.
    g.variants = {
        ParameterisationVariant::make("rate_treatment", "Treatment rate",
                                      "Enter the treatment group's rate; the difference is "
                                      "derived.",
                                      {"rate_treatment"}),
        ParameterisationVariant::make("rate_difference", "Rate difference", "The canonical scale.",
                                      {"rate_difference"}),
    };
    return g;
}

}  // namespace

// The size axis counts the control group, and read() derives the treatment group from it and the
// allocation ratio. The modifiers come from admitted_modifiers() rather than a second list, so a
// change there reaches the targets as well.
ParameterSchema TwoPoissonDifference::schema() const {
    ParameterSchema s;
    s.params = params();
    s.groups.push_back(effect_group());
    s.size_axes.push_back(two_groups::control_group_axis());
    s.targets = targets(std::nullopt, admitted_modifiers());
    return s;
}

}  // namespace sorvelt::rates
