/*
 * Describes the inputs, the size axis and the targets of the carryover test. One helper builds
 * both standard-deviation parameters, so that they differ just in id, label and default. The ids
 * are plain strings that the sentence, the fixtures and the tests repeat, so a renamed parameter
 * has to be renamed there too, while the axis name comes from the one constant in the header.
 */
#include "methods/categorical/carryover_crossover/carryover_crossover.hpp"

#include <string>

#include "methods/categorical/targets.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::categorical {

namespace {

using carryover_crossover::axis;

// The score deviation of one sequence; both share their bounds and typical range.
ParamSpec sd_param(std::string_view id, std::string_view sequence, double default_value) {
    // The view is copied into a std::string because a string literal and a string_view cannot be
    // joined with +.
    const std::string label = "SD of the score in sequence " + std::string(sequence);
    const std::string help =
        "The standard deviation, across subjects of sequence " + std::string(sequence) +
        ", of x₁/(p₁(1 − p₁)) + x₂/(p₂(1 − p₂)) — each subject's two binary responses weighted "
        "by the inverse binomial variances of that sequence's two periods. Estimated from a "
        "pilot; Ruda's are 2.3 and 2.4.";
    // With response rates of one half and independent responses the score has variance 4 + 4 = 8,
    // an SD of 2.83; with rates of 0.1 it has 11.1 + 11.1 = 22.2, an SD of 4.71. A deviation of 0
    // is refused when power is computed.
    return ParamSpec::real(id, label, help, Dimension::dimensionless,
                           Bounds{0.0, std::nullopt, true, false})
        .with_default(ParamValue::real(default_value))
        .with_typical("larger when response rates are near 0 or 1", 1.5, 4);
}

}  // namespace

ParameterSchema CarryoverCrossover::schema() const {
    ParameterSchema s;
    // The contrast has no bounds because either sign is a valid input, and 0 is one too: it gives
    // power α, not a refusal.
    s.params = {
        ParamSpec::real("carryover_contrast", "Carryover contrast γ",
                        "The difference of the two sequences' carryover effects on the log-odds "
                        "scale: logit(p₁₁) − logit(p₁₂) − logit(p₂₁) + logit(p₂₂), with p_ij the "
                        "response rate in sequence i at period j. Zero is no carryover. Ruda's "
                        "pilot estimate is 0.89.",
                        Dimension::dimensionless, Bounds{})
            .with_default(ParamValue::real(0.89))
            .with_typical("a log-odds contrast", 0.3, 1.5),
        sd_param("sd_sequence_1", "1 (AB)", 2.3),
        sd_param("sd_sequence_2", "2 (BA)", 2.4),
        z_approx::tails_spec("Ruda tests the carryover two-sided; a one-sided test spends "
                             "alpha on the anticipated sign of the contrast."),
    };
    // The axis counts one sequence, so the trial analyses twice this number.
    s.size_axes.push_back(
        SizeAxis::participants(axis, "Subjects per sequence (the two sequences equal)"));
    s.targets = targets(
        "A confidence-interval width for the carryover contrast is not sized "
        "here: Ruda's §6.5 gives the test only.",
        admitted_modifiers());
    return s;
}

}  // namespace sorvelt::categorical
