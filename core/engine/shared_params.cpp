/*
 * Builds the records of the level, the target power and the half-width afresh on each call, so a
 * caller can change its own without touching another's. The two probabilities share one interval
 * and carry defaults; the half-width has no default and takes its scale from the calling method.
 */
#include "core/engine/shared_params.hpp"

namespace sorvelt::engine {
namespace {

// The two flags leave out the ends: 0.05 lies inside, 0 and 1 do not.
constexpr Bounds open_unit_interval{0.0, 1.0, true, true};

}  // namespace

ParamSpec alpha_param() {
    return ParamSpec::real("alpha", "Significance level (alpha)",
                           "The type I error rate. Interpreted as two-sided when testing plain "
                           "equality and one-sided when a margin frame is active, following the "
                           "usual convention.",
                           Dimension::probability, open_unit_interval)
        .with_default(ParamValue::real(default_alpha))
        .with_typical("0.05 in most trials; 0.01 for confirmatory claims", 0.01, 0.05)
        .with_expert_label("\u03B1 (type I error rate)");
}

ParamSpec power_target_param() {
    return ParamSpec::real("power_target", "Target power",
                           "The chance of a significant result if the assumed effect is real. "
                           "Used when solving for sample size or detectable effect; ignored when "
                           "solving for power.",
                           Dimension::probability, open_unit_interval)
        .with_default(ParamValue::real(default_power_target))
        .with_typical("0.80 is conventional; 0.90 for definitive trials", 0.8, 0.9)
        .with_expert_label("1 \u2212 \u03B2 (target power)");
}

ParamSpec half_width_target_param(std::string_view scale_group, Dimension dimension) {
    ParamSpec spec = ParamSpec::real(
        "half_width_target", "Confidence-interval half-width",
        "Half the total width of the confidence interval, in the units the effect is measured "
        "in \u2014 the distance from the estimate to either limit, where the interval is "
        "symmetric about it. Used when solving for precision; ignored for every other target.",
        dimension, Bounds{0.0, std::nullopt, true, false});
    // The same dimension goes to the parameter and to its scale, so the two cannot disagree.
    spec.scale = ScaleRef::group(std::string(scale_group), dimension);
    // entry_of reads this core source to mark the field as the engine's shared one.
    spec.source = ParamSource::core();
    // With no default to fall back on, a required field would have to be filled in even for
    // targets that ignore it.
    spec.required = false;
    return spec;
}

}  // namespace sorvelt::engine
