// The parameter schema of "regression-logistic": the event probability at
// the reference, the effect as an odds ratio, the probability one unit
// higher or the log odds ratio, the covariate, the adjustment, the method
// and the sidedness; the one size axis and the targets.

#include "methods/regression/logistic/logistic.hpp"
#include "methods/regression/one_covariate.hpp"
#include "methods/regression/targets.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/dimensionless_param.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::regression {

ParameterSchema Logistic::schema() const {
    // Built apart from the list because the advanced flag is set on the finished object; it is
    // then moved into its place among the parameters.
    ParamSpec log_odds_ratio = ParamSpec::real("log_odds_ratio", "Log odds ratio (β₁)",
                                               "The regression coefficient, the canonical effect.",
                                               Dimension::dimensionless, Bounds{})
                                   .in_variant("effect", "log_odds_ratio");
    // Of the three spellings of the effect this is the one marked advanced; the odds ratio and the
    // probability stay ordinary entries.
    log_odds_ratio.advanced = true;

    ParameterSchema s;
    // The order is relied on: logistic_test.cpp compares the whole list of ids and reads
    // parameters by index. Three entries belong to the group "effect", each to one variant, so one
    // of the odds ratio, p₂ and β₁ is entered at a time. The default choices of the covariate and
    // the method must match the fallbacks in logistic_sentence.cpp, which are used when a choice
    // was not reported.
    s.params = {
        probability_params::rate("event_probability_null",
                                 "Event probability at the reference (p₁)",
                                 "The probability of the event when the covariate is at its "
                                 "reference: zero for a binary covariate, the mean for a "
                                 "continuous one.")
            .with_default(ParamValue::real(0.5)),
        dimensionless::real_param("odds_ratio", "Odds ratio per unit (OR)",
                                  "The odds of the event one unit higher — one standard deviation "
                                  "for a continuous covariate — relative to the odds at the "
                                  "reference.",
                                  1.5)
            .in_variant("effect", "odds_ratio"),
        probability_params::rate("event_probability", "Event probability one unit higher (p₂)",
                                 "The probability of the event when the covariate is one unit "
                                 "above its reference.")
            .in_variant("effect", "probability"),
        std::move(log_odds_ratio),
        one_covariate::covariate_spec(
            "Continuous and standard normal (the odds ratio is per standard deviation), or binary "
            "with the entered proportion at X = 1.",
            "Hsieh's Table II setting.", "Hsieh's Table I setting; two groups compared.",
            "continuous_normal"),
        one_covariate::prevalence_spec("Proportion with X = 1 (B)"),
        one_covariate::r_squared_spec(
            "How much of the covariate of interest the others explain; the size is inflated by "
            "1/(1 − R²) (Hsieh et al.). Zero for a single covariate."),
        params::choice(
            "method", "Method",
            "Demidenko's large-sample Wald power with G*Power's variance correction is the most "
            "accurate in G*Power's simulations; without the correction it is Demidenko's own; "
            "Hsieh's closed formulas are the classic tables.",
            {ChoiceOption::make("demidenko_corrected", "Demidenko, variance-corrected",
                                "G*Power's recommendation."),
             ChoiceOption::make("demidenko", "Demidenko", "Without the correction."),
             ChoiceOption::make("hsieh", "Hsieh, Bloch and Larsen",
                                "Their equations (1) and (2).")},
            "demidenko_corrected"),
        z_approx::tails_spec("Two-sided unless the direction of the association is known in "
                             "advance; one-sided looks in the direction of the log odds ratio."),
    };

    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help = "The odds ratio, the event probability one unit higher, or the log odds ratio.";
    // Each variant's id must equal the one its parameter names through in_variant, and the same
    // ids are the ones to_canonical and from_canonical accept. The probability variant lists p₂
    // alone, although its conversion also needs p₁: p₁ is a parameter of its own, entered
    // whichever variant is chosen.
    effect.variants = {
        ParameterisationVariant::make("odds_ratio", "Odds ratio", "The clinical quantity.",
                                      {"odds_ratio"}),
        ParameterisationVariant::make("probability", "Event probability one unit higher",
                                      "Hsieh's p₂.", {"event_probability"}),
        ParameterisationVariant::make("log_odds_ratio", "Log odds ratio",
                                      "β₁, the canonical effect.", {"log_odds_ratio"}),
    };
    // What is entered by default differs from what is computed with. The default odds ratio of 1.5
    // becomes ln 1.5, about 0.405, before the power reads it.
    effect.default_variant = "odds_ratio";
    // Must name the same parameter as effect_param(). On this scale no effect is zero, and
    // swapping the two covariate levels only changes the sign.
    effect.canonical_variant = "log_odds_ratio";
    effect.is_outcome_scale = false;
    s.groups.push_back(std::move(effect));

    // Two subjects at least.
    s.size_axes.push_back(SizeAxis::participants(logistic::size_axis, "Subjects").at_least(2));
    // The targets come from a helper that takes the wording for this coefficient. The tests expect
    // six of them, the first three available, and check the reasons given for the interval width
    // and the time axis.
    s.targets = coefficient_targets("a logistic regression coefficient");
    return s;
}

}  // namespace sorvelt::regression
