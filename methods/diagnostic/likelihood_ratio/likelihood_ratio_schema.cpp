// The parameter schema of "diagnostic-likelihood-ratio": the anticipated
// sensitivity and specificity, the ratio sized, the precision as the
// threshold to exclude or as a log-scale half-width, and the non-diseased
// per diseased participant; the diseased as the size axis, and the one
// target offered.

#include "methods/diagnostic/likelihood_ratio/likelihood_ratio.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/dimensionless_param.hpp"
#include "methods/shared/probability_params.hpp"

namespace sorvelt::diagnostic {
namespace {

using dimensionless::above_zero;
using probability_params::rate;

// The option ids are read elsewhere as plain text: sized_positive looks for "negative", and the
// examples enter both. Renaming one here means changing those too. The default agrees with
// sized_positive, which takes what is not "negative" as positive.
ParamSpec ratio_spec() {
    return params::choice(
        "ratio", "Likelihood ratio sized",
        "The positive ratio, sensitivity/(1 − specificity), whose lower confidence limit must "
        "clear the threshold; or the negative, (1 − sensitivity)/specificity, whose upper limit "
        "must.",
        {ChoiceOption::make("positive", "Positive likelihood ratio (LR⁺)",
                            "Odds of disease multiplied by it after a positive result."),
         ChoiceOption::make("negative", "Negative likelihood ratio (LR⁻)",
                            "After a negative result.")},
        "positive");
}

// Must be above zero, since the size grows with the inverse square of the half-width: halving it
// takes four times the participants, and at 0 no finite number would do. It is read only in the
// variant "log_half_width".
ParamSpec half_width_spec() {
    return ParamSpec::real("half_width_target",
                           "Interval half-width on the log likelihood-ratio scale",
                           "|ln LR − ln LR₀|, the distance the interval may reach on the log "
                           "scale. Used when solving for precision; ignored for every other "
                           "target.",
                           Dimension::dimensionless, above_zero)
        .in_variant("precision", "log_half_width");
}

// Two ways to enter one quantity. With the schema's defaults, a threshold of 2 against a ratio of
// 2.963 is the same request as a half-width of ln(2.963/2) = 0.393. The group id has to match the
// one given to in_variant by both parameters.
ParameterisationGroup precision_group() {
    ParameterisationGroup g;
    g.id = "precision";
    g.label = "The precision required";
    g.help = "The threshold the interval must exclude, or the log-scale half-width that is.";
    g.default_variant = "threshold";
    // The variant the computation works in. A threshold is converted to it by to_canonical, and
    // that needs the sensitivity, the specificity and the ratio chosen, because the distance is
    // measured from the anticipated ratio.
    g.canonical_variant = "log_half_width";
    g.is_outcome_scale = false;
    // Each variant lists the ids of the parameters it takes; they must be ids declared in
    // schema().
    g.variants = {
        ParameterisationVariant::make("threshold", "Threshold", "Simel's LR₀.", {"threshold"}),
        ParameterisationVariant::make("log_half_width", "Log-scale half-width",
                                      "What the formula takes.", {"half_width_target"}),
    };
    return g;
}

}  // namespace

// The defaults together are Simel's Problem 1 (0.8, 0.73, positive ratio, threshold 2, equal
// groups), which at the 5% level gives 74 diseased, so changing one of them moves the untouched
// form away from that published answer.
ParameterSchema LikelihoodRatio::schema() const {
    ParameterSchema s;
    s.params = {
        rate("sensitivity", "Anticipated sensitivity",
             "The test's sensitivity, from pilot data or the literature.")
            .with_default(ParamValue::real(0.8)),
        rate("specificity", "Anticipated specificity", "The test's specificity.")
            .with_default(ParamValue::real(0.73)),
        ratio_spec(),
        dimensionless::real_param("threshold", "Threshold the interval must exclude (LR₀)",
                                  "The smallest positive ratio, or the largest negative one, that "
                                  "would still be clinically useful — from expert opinion or "
                                  "decision analysis. The interval's near limit must reach it.",
                                  2)
            .in_variant("precision", "threshold"),
        half_width_spec(),
        dimensionless::real_param("non_diseased_ratio", "Non-diseased per diseased participant",
                                  "Simel's Problem 3 recruits five without disease per one with; "
                                  "the diseased are the axis and the non-diseased follow.",
                                  1),
    };
    s.groups.push_back(precision_group());
    // The diseased are the sole axis; the non-diseased are derived from it, so 20 diseased at a
    // ratio of 5 bring 100.
    s.size_axes.push_back(SizeAxis::participants(
        likelihood_ratio::axis, "Diseased participants (the non-diseased follow at the ratio)"));
    // A refused target carries the text that explains why; precision, the one offered, carries
    // none. Refusing power here agrees with power(), which refuses as well.
    s.targets = {
        {InferenceTarget::sample_size, false,
         "Simel et al. size a confidence bound, not a test: there is no power to reach. Use the "
         "Precision target, whose half-width is the distance from the ratio to the threshold on "
         "the log scale."},
        {InferenceTarget::power, false,
         "Simel et al. size a confidence bound, not a test: there is no power to compute."},
        {InferenceTarget::detectable_effect, false,
         "The design has no effect to detect; the threshold is what the interval must clear."},
        {InferenceTarget::precision, true, std::nullopt},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the effect; the assurance modifier "
         "is not admitted on this method yet."},
        {InferenceTarget::duration, false,
         "This design has no time axis: each participant is tested once, so calendar time does "
         "not enter."},
    };
    return s;
}

}  // namespace sorvelt::diagnostic
