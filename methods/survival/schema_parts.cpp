/*
 * Builds the parameters, groups, axes and target lists that make up a survival method's schema.
 * Each function returns a new value made from its arguments and fixed texts, and no state is kept
 * between calls. The period effect group takes its two variants from the functions that also serve
 * methods building a group of their own, so ids and texts agree.
 */
#include "methods/survival/schema_parts.hpp"

#include "methods/shared/assurance_target.hpp"

namespace sorvelt::survival::schema_parts {

ParamSpec real(std::string_view id, std::string_view label, std::string_view help, Bounds bounds,
               std::optional<double> default_value, Dimension dimension) {
    ParamSpec spec = ParamSpec::real(id, label, help, dimension, bounds);
    // The test is on presence, not on value, so a default of 0 is still set and only nullopt
    // leaves the parameter without one.
    if (default_value) spec = std::move(spec).with_default(ParamValue::real(*default_value));
    return spec;
}

ParameterisationVariant hazard_ratio_variant() {
    return ParameterisationVariant::make("hazard_ratio", "Hazard ratio",
                                         "The quantity a protocol prints.", {"hazard_ratio"});
}

// A hazard ratio of 0.5 is a log reduction of 0.693; a ratio of 1 is 0, and one above 1 is
// negative.
ParameterisationVariant log_reduction_variant() {
    return ParameterisationVariant::make("log_reduction", "Log hazard reduction",
                                         "−ln HR, the canonical scale.", {"log_hazard_reduction"});
}

ParamSpec count(std::string_view id, std::string_view label, std::string_view help,
                std::int64_t max, std::int64_t default_value) {
    // The two false flags leave both ends closed, so 1 and max are themselves accepted.
    return ParamSpec::integer(id, label, help, Dimension::count,
                              Bounds{1.0, static_cast<double>(max), false, false})
        .with_default(ParamValue::integer(default_value));
}

ParamSpec per_period(std::string_view id, std::string_view label, std::string_view help,
                     Bounds bounds, double fill, Dimension dimension, std::string_view length) {
    return ParamSpec::vector(id, label, help, dimension, bounds, length, "Period {i}", fill);
}

ParameterisationGroup group(std::string id, std::string label, std::string help,
                            std::string default_variant, std::string canonical_variant,
                            std::vector<ParameterisationVariant> variants) {
    ParameterisationGroup g;
    g.id = std::move(id);
    g.label = std::move(label);
    g.help = std::move(help);
    g.default_variant = std::move(default_variant);
    g.canonical_variant = std::move(canonical_variant);
    g.is_outcome_scale = false;
    g.variants = std::move(variants);
    return g;
}

ParameterisationGroup period_effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help =
        "The treatment effect as a hazard ratio or its log reduction; the list below says how "
        "much of it is in force in each period.";
    // Both ids must match variants listed below: the form shown first is the ratio, the form
    // computed on is its log.
    g.default_variant = "hazard_ratio";
    g.canonical_variant = "log_reduction";
    g.is_outcome_scale = false;
    g.variants = {
        hazard_ratio_variant(),
        log_reduction_variant(),
    };
    return g;
}

SizeAxis follow_up_axis(std::string_view label, std::string_view help, double default_value) {
    SizeAxis axis = SizeAxis::duration("follow_up_duration", label, help);
    axis.default_value = default_value;
    return axis;
}

// The reasons are copied into strings, so the caller's view need not outlive the call. Targets on
// offer carry no reason.
std::vector<TargetAvailability> targets(std::string_view precision_reason, bool admits_assurance) {
    TargetAvailability assurance =
        admits_assurance
            ? targets::assurance_needs_modifier()
            : TargetAvailability{InferenceTarget::assurance, false, std::string(assurance_reason)};
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false, std::string(precision_reason)},
        std::move(assurance),
        {InferenceTarget::duration, true, std::nullopt},
    };
}

}  // namespace sorvelt::survival::schema_parts
