/*
 * Builds the parameter specs, the effect group and the target list from which a correlation or
 * reliability method assembles its schema. Each function returns a new value by copy and keeps no
 * state. The pieces fit together by id alone: difference_param enters itself in variant
 * "difference" of group "effect", so the second variant given to effect_group has to carry that
 * id.
 */
#include "methods/correlation/correlation_schema.hpp"

#include <string>

#include "methods/shared/assurance_target.hpp"

namespace sorvelt::correlation::schema_parts {

ParamSpec correlation_param(std::string_view id, std::string_view label, std::string_view help,
                            double default_value) {
    // Both ends are open, in step with check_correlation and check_alpha, which refuse ±1 as well.
    return ParamSpec::real(id, label, help, Dimension::dimensionless, Bounds{-1.0, 1.0, true, true})
        .with_default(ParamValue::real(default_value));
}

ParamSpec items_param(std::string_view id, std::string_view label, std::string_view help) {
    return ParamSpec::integer(id, label, help, Dimension::count,
                              Bounds{2.0, std::nullopt, false, false})
        .with_default(ParamValue::integer(10));
}

ParamSpec difference_param(std::string_view label, std::string_view help) {
    // Two coefficients strictly inside (−1, 1) differ by less than 2: 0.9 against −0.9 gives 1.8.
    ParamSpec spec = ParamSpec::real("difference", label, help, Dimension::dimensionless,
                                     Bounds{-2.0, 2.0, true, true})
                         .in_variant("effect", "difference");
    spec.advanced = true;
    return spec;
}

ParameterisationGroup effect_group(std::string_view help, ParameterisationVariant anticipated,
                                   ParameterisationVariant difference) {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help = std::string(help);
    g.default_variant = anticipated.id;
    g.canonical_variant = difference.id;
    g.is_outcome_scale = true;
    // Moved last, because the default and canonical ids above are still read from the two
    // variants.
    g.variants = {std::move(anticipated), std::move(difference)};
    return g;
}

// Without an argument the precision target is available and carries no reason; a text both
// switches it off and becomes its reason.
std::vector<TargetAvailability> targets(std::optional<std::string_view> precision_refused) {
    std::optional<std::string> precision_reason;
    if (precision_refused) precision_reason = std::string(*precision_refused);
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, !precision_refused, precision_reason},
        sorvelt::targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "This design has no time axis: each pair is observed once, so calendar time does not "
         "enter the power function."},
    };
}

}  // namespace sorvelt::correlation::schema_parts
