/*
 * Builds the parameter and target entries that variance methods put in their schemas, so that
 * wording, bounds and defaults stay the same between them. Each function returns fresh values and
 * keeps no state; callers supply just the text that differs, such as a scale phrase, a help text
 * or a reason for refusing precision. Both target lists go through one helper that fixes the six
 * rows and their order, and they differ in the precision row they hand to it.
 */
#include "methods/variances/variance_schema.hpp"

#include <string>

#include "methods/shared/choice_param.hpp"

namespace sorvelt::variances {

namespace {

// Sample size, power and detectable effect offered, the precision row given,
// assurance (no prior on a variability) and duration (no time axis) refused.
std::vector<TargetAvailability> tested_targets_with(TargetAvailability precision) {
    // The row order matters to callers that index the list: the within-subject test reads index 2
    // as an offered target and index 3 as precision. An offered row carries no reason, a refused
    // one carries the text to show.
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        std::move(precision),
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the effect; the assurance modifier "
         "is not admitted on this method: no source on disk puts a prior on a "
         "variability."},
        {InferenceTarget::duration, false,
         "This design has no time axis: the variability is measured on subjects, not over "
         "calendar time."},
    };
}

}  // namespace

ParamSpec criterion_spec(std::string_view scale_phrase) {
    // The phrase is spliced in after "confidence interval for" and before a comma, so it has to be
    // a noun phrase without a full stop. The default at the end must stay equal to one of the
    // option ids.
    return params::choice(
        "criterion", "Precision criterion",
        "What the precision target is measured as under the Precision target: the width of the "
        "confidence interval for " +
            std::string(scale_phrase) +
            ", or the relative error — the fraction of the true value the estimate is within, "
            "with the stated confidence (PASS's Desu & Raghavarao form).",
        {ChoiceOption::make("interval_width", "Interval width",
                            "The target is the confidence interval's width on the chosen scale, "
                            "entered whole (W) or as half of it."),
         ChoiceOption::make("relative_error", "Relative error",
                            "The target is the relative error r: the estimate lies within r of "
                            "the true value with the stated confidence.")},
        "interval_width");
}

ParamSpec replicates_param(std::string_view help) {
    // The floor of 2 matches the power calculation of the within-subject method, where degrees of
    // freedom carry a factor m − 1 that is zero for a single replicate. The default sits on that
    // floor.
    return ParamSpec::integer("replicates", "Replicates per subject (m)", help, Dimension::count,
                              Bounds{2.0, 100.0, false, false})
        .with_default(ParamValue::integer(2));
}

std::array<ParamSpec, 2> tolerance_params() {
    ParamSpec probability = ParamSpec::real(
        "tolerance_probability", "Tolerance probability (1 − γ)",
        "Optional. The probability that a future sample's interval meets the width, given that "
        "its variance will not be the one entered: the variance is inflated by F₁₋γ (a pilot of "
        "the size below) or by χ²₁₋γ/(n − 1) (a population value). Leave blank to size at the "
        "entered variance alone.",
        Dimension::probability, Bounds{0.0, 1.0, true, true});
    // Blank is a meaningful answer here: the design is then sized at the entered variance with no
    // inflation.
    probability.required = false;
    // A sample of one has no variance to estimate, hence the floor of 2; there is no upper bound.
    // The value has a use just when a tolerance probability is given, and leaving it blank selects
    // the χ² inflation instead of the F one.
    ParamSpec pilot = ParamSpec::integer(
        "pilot_size", "Pilot size the variance came from (m)",
        "Optional, with the tolerance probability: the size of the previous sample the variance "
        "was estimated from. Leave blank if the variance is taken as the population's.",
        Dimension::count, Bounds{2.0, std::nullopt, false, false});
    pilot.required = false;
    return {std::move(probability), std::move(pilot)};
}

std::vector<TargetAvailability> tested_interval_targets() {
    return tested_targets_with({InferenceTarget::precision, true, std::nullopt});
}

std::vector<TargetAvailability> tested_targets(std::string precision_reason) {
    // The caller's text is moved into the row, so the refusal shown to the user is the one the
    // method wrote for its own design.
    return tested_targets_with({InferenceTarget::precision, false, std::move(precision_reason)});
}

}  // namespace sorvelt::variances
