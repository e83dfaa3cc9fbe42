// The parameter schema of "regression-mediation-cox": the mediator's
// coefficient (the effect), its correlation with the exposure, its type with
// a standard deviation or a prevalence, the probability of being uncensored
// and the sidedness; the one size axis and the targets.

#include "methods/regression/mediation_cox/mediation_cox.hpp"
#include "methods/regression/targets.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/dimensionless_param.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::regression {

// The ids set here are the keys by which the power, the derived rows, the sentence and the
// examples find their inputs, so renaming one means renaming it in all of them. Both spread inputs
// are listed, and the mediator's type decides which is used.
ParameterSchema MediationCox::schema() const {
    ParameterSchema s;
    // The coefficient has no bounds, so zero and negative values are admitted. The correlation
    // excludes both ends because 1 − ρ² is 0 at ±1 and no information would remain. The last two
    // flags of Bounds mark an open lower and upper end: ψ may be 1, with no censoring, but not 0,
    // which would leave no events. The prevalence defaults to 0.5, where P(1 − P) is largest, at
    // 0.25. The tests fix the order of the list.
    s.params = {
        dimensionless::real_param("mediator_coefficient", "Mediator's coefficient (β_M)",
                                  "The log hazard ratio per unit of the mediator in the model "
                                  "with exposure and mediator: log 1.5 for a hazard ratio of 1.5.",
                                  0.3, Bounds{}),
        dimensionless::real_param("correlation_x_m", "Correlation of exposure and mediator (ρ_XM)",
                                  "The stronger the exposure predicts the mediator, the less "
                                  "independent information the mediator carries: the effective "
                                  "size is N(1 − ρ²).",
                                  0.3, probability_params::open_difference),
        params::choice("mediator", "Mediator",
                       "Continuous with a standard deviation, or binary with a prevalence, whose "
                       "variance P(1 − P) takes the standard deviation's place.",
                       {ChoiceOption::make("continuous", "Continuous", "PASS's Example 1."),
                        ChoiceOption::make("binary", "Binary", "Vittinghoff's example.")},
                       "continuous"),
        dimensionless::real_param("mediator_sd", "Mediator's standard deviation (σ_M)",
                                  "For a continuous mediator; one if it is standardised. Ignored "
                                  "for a binary mediator.",
                                  1)
            .used_only_when("mediator", {"continuous"}),
        probability_params::rate("mediator_probability",
                                 "Probability the mediator is present (P(M = 1))",
                                 "For a binary mediator. Ignored for a continuous one.")
            .with_default(ParamValue::real(0.5))
            .used_only_when("mediator", {"binary"}),
        probability_params::rate("probability_uncensored",
                                 "Probability a subject is uncensored (ψ)",
                                 "The share of subjects expected to have the event by the end of "
                                 "follow-up; Nψ is the expected number of events.",
                                 Bounds{0.0, 1.0, true, false})
            .with_default(ParamValue::real(0.7)),
        z_approx::tails_spec("Two-sided unless the direction of the mediator's effect is known in "
                             "advance."),
    };
    // Two subjects at least.
    s.size_axes.push_back(SizeAxis::participants(mediation_cox::size_axis, "Subjects").at_least(2));
    // The first argument is worked into the shared reasons, as in "A confidence-interval width for
    // a mediator's coefficient is not sized here"; the second is the whole reason given for the
    // last of the six targets.
    s.targets = coefficient_targets("a mediator's coefficient",
                                    "Follow-up enters only through the probability of being "
                                    "uncensored, which is an input; calendar time is not "
                                    "modelled.");
    // The groups stay empty because no input has an alternative form to convert from, so
    // to_canonical answers any group name, such as "effect", with an unknown-group error.
    return s;
}

}  // namespace sorvelt::regression
