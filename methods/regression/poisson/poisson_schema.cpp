// The parameter schema of "regression-poisson": the base rate, the effect as
// a rate ratio or its logarithm, the mean exposure, the covariate, the
// adjustment, the method and the sidedness; the one size axis and the
// targets.

#include "methods/regression/one_covariate.hpp"
#include "methods/regression/poisson/poisson.hpp"
#include "methods/regression/targets.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/dimensionless_param.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::regression {

// Either effect parameter can be filled in, but the calculation reads only "log_rate_ratio". The
// strings given to `in_variant` must therefore match the group and variant ids declared further
// down, and the ids here must match the names that the power, the sentence and the fixtures look
// up.
ParameterSchema Poisson::schema() const {
    // Built ahead of the list because `advanced` is set as a field afterwards, which needs a named
    // object.
    ParamSpec log_rate_ratio = ParamSpec::real("log_rate_ratio", "Log rate ratio (β₁)",
                                               "The regression coefficient, the canonical effect.",
                                               Dimension::dimensionless, Bounds{})
                                   .in_variant("effect", "log_rate_ratio");
    // The only parameter marked advanced; a user who thinks in ratios has no need of it.
    log_rate_ratio.advanced = true;

    ParameterSchema s;
    // The order is part of the contract: a test compares the whole list of ids and reads defaults
    // by position, for instance the covariate at 4 and the method at 7. `log_rate_ratio` is moved
    // into its place, so it must not be read after this statement.
    s.params = {
        dimensionless::real_param("base_rate", "Event rate at the reference (exp β₀)",
                                  "The mean number of events per unit of exposure when the "
                                  "covariate is at its reference: zero for a binary covariate, "
                                  "the mean for a continuous one.",
                                  0.85),
        dimensionless::real_param("rate_ratio", "Rate ratio per unit (exp β₁)",
                                  "The rate one unit higher — one standard deviation for a "
                                  "continuous covariate — relative to the rate at the reference: "
                                  "1.3 for a 30% increase.",
                                  1.3)
            .in_variant("effect", "rate_ratio"),
        std::move(log_rate_ratio),
        dimensionless::real_param("mean_exposure", "Mean exposure (t)",
                                  "The time, or amount, over which each subject's events are "
                                  "counted; one if the rate is already per subject.",
                                  1),
        one_covariate::covariate_spec(
            "Continuous and standard normal (the rate ratio is per standard deviation), or binary "
            "with the entered proportion at X = 1.",
            "Lyles et al.'s N(0, 1) setting.", "Signorini's swimmers and non-swimmers.", "binary"),
        one_covariate::prevalence_spec("Proportion with X = 1 (π)"),
        one_covariate::r_squared_spec(
            "How much of the covariate of interest the others explain; the size is inflated by "
            "1/(1 − R²). Zero for a single covariate."),
        params::choice(
            "method", "Method",
            "Demidenko's method with G*Power's variance correction is the most accurate in "
            "G*Power's simulations; Signorini's classic formula uses the null variance and can be "
            "far off for skewed covariates, but reproduces the published tables.",
            {ChoiceOption::make("demidenko_corrected", "Demidenko, variance-corrected",
                                "G*Power's recommendation."),
             ChoiceOption::make("demidenko", "Demidenko", "Without the correction."),
             ChoiceOption::make("signorini", "Signorini", "The 1991 formula.")},
            "demidenko_corrected"),
        z_approx::tails_spec("Two-sided unless the direction of the association is known in "
                             "advance; one-sided looks in the direction of the log rate ratio."),
    };

    // Ties the two effect parameters together as alternatives. Each variant lists the parameter it
    // is entered through, and the conversions accept exactly these two variant ids and refuse
    // others.
    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help = "The rate ratio, or its logarithm.";
    effect.variants = {
        ParameterisationVariant::make("rate_ratio", "Rate ratio", "The clinical quantity.",
                                      {"rate_ratio"}),
        ParameterisationVariant::make("log_rate_ratio", "Log rate ratio",
                                      "β₁, the canonical effect.", {"log_rate_ratio"}),
    };
    // The default is what a user sees first, the canonical variant what the method computes with:
    // a ratio of 1.3 is turned into its logarithm, about 0.262, before the power is evaluated.
    effect.default_variant = "rate_ratio";
    effect.canonical_variant = "log_rate_ratio";
    effect.is_outcome_scale = false;
    // `effect` is given up here, so it has to be complete by now.
    s.groups.push_back(std::move(effect));

    // Two subjects at least.
    s.size_axes.push_back(SizeAxis::participants(poisson::size_axis, "Subjects").at_least(2));
    // The phrase is inserted into the target texts, such as the reason why a confidence-interval
    // width is not sized, so it has to read well in mid-sentence, article included.
    s.targets = coefficient_targets("a Poisson regression coefficient");
    return s;
}

}  // namespace sorvelt::regression
