/*
 * Builds schema entries from a fresh ParamSpec on each call, with no shared state, so a method can
 * refine its own copy freely.
 */
#include "methods/shared/outcome_params.hpp"

namespace sorvelt::outcome_params {

ParamSpec sd(std::string_view label, std::string_view help, std::optional<double> default_value) {
    // The first flag makes the lower bound strict, so an sd of 0 is out of range; nullopt leaves
    // the top unbounded.
    ParamSpec spec = ParamSpec::real("sd", label, help, Dimension::outcome_scale,
                                     Bounds{0.0, std::nullopt, true, false});
    // Tests whether a default was given, not its value, so a default of 0.0 would still be
    // attached.
    if (default_value) return std::move(spec).with_default(ParamValue::real(*default_value));
    return spec;
}

ParamSpec difference(std::string_view label, std::string_view help, double default_value) {
    return ParamSpec::real("difference", label, help, Dimension::outcome_scale, Bounds{})
        .with_default(ParamValue::real(default_value))
        .in_variant("effect", "difference");
}

ParamSpec standardised_difference(std::string_view label, std::string_view help) {
    return ParamSpec::real("standardised_difference", label, help, Dimension::dimensionless,
                           Bounds{})
        .with_typical("Vuvez's small / medium / large", 0.2, 0.8)
        .in_variant("effect", "standardised");
}

}  // namespace sorvelt::outcome_params
