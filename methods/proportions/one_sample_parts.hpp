#pragma once
// What the schemas of the two one-proportion methods share: the reference
// rate, the anticipated rate and the group "effect" that enters the effect
// as the difference p − p₀ from the reference or as the anticipated rate p
// (converted by difference_effect against "p_reference").

#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::proportions::one_sample_parts {

// `p_reference` ("Reference proportion (p₀)"), with the method's default.
ParamSpec reference_param(double default_value);

// `p_treatment` ("Anticipated proportion (p)"), entered in the variant
// "proportion".
ParamSpec anticipated_param();

// The group with its two variants, "difference" (default and canonical) and
// "proportion", in the one-proportion methods' words.
ParameterisationGroup group();

}  // namespace sorvelt::proportions::one_sample_parts
