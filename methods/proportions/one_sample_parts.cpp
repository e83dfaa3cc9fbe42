/*
 * Builds the schema entries by narrowing shared builders: `probability_params::rate` makes both
 * rates and `difference_effect::effect_group` makes the group, with only the wording supplied
 * here. The ids "p_reference", "p_treatment" and "effect" are what the conversions look up, so
 * they must stay in step with those.
 */
#include "methods/proportions/one_sample_parts.hpp"

#include "methods/shared/difference_effect.hpp"
#include "methods/shared/probability_params.hpp"

namespace sorvelt::proportions::one_sample_parts {

ParamSpec reference_param(double default_value) {
    return probability_params::rate(
               "p_reference", "Reference proportion (p₀)",
               "The fixed rate the group's rate is compared with — a historical "
               "control rate, a regulatory threshold, or the standard therapy's "
               "response rate.")
        .with_default(ParamValue::real(default_value));
}

// No default is set here, unlike the reference: the rate is tied to the variant "proportion" and
// belongs to that way of entry.
ParamSpec anticipated_param() {
    return probability_params::rate("p_treatment", "Anticipated proportion (p)",
                                    "The true response rate the group is expected to have.")
        .in_variant("effect", "proportion");
}

ParameterisationGroup group() {
    return difference_effect::effect_group(
        {"How far the group's true rate is from the reference, entered as the difference or as "
         "the rate itself.",
         "Difference from the reference",
         "p − p₀, in proportion units — the quantity a margin is stated on.",
         "Anticipated proportion", "Enter the rate itself; the difference is derived."});
}

}  // namespace sorvelt::proportions::one_sample_parts
