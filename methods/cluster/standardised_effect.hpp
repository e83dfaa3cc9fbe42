#pragma once
// The effect of the cluster designs that compare two means: the group
// "effect" enters the difference as `difference` or as `standardised_effect`,
// the difference in standard deviations, times the standard deviation under
// the id `sd` that the design names (the within-cluster one, the outcome's,
// or the control arm's); the difference is canonical. Its schema entry and
// group, and its conversions.

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::cluster::standardised_effect {

// "standardised_effect": dimensionless, of either sign, in the variant
// "standardised" of "effect", with the method's label and help.
ParamSpec param(std::string_view label, std::string_view help);

// The group "effect" ("Effect size"): "difference" ("Difference in means",
// canonical and the default) and "standardised" ("Standardised
// difference"), with the method's help for the group and for the
// standardised variant.
ParameterisationGroup group(std::string_view help, std::string_view standardised_help);

// `difference` as entered, or `standardised_effect` times sd (absent when
// either is); another group or variant refused.
std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values,
                                                                std::string_view sd);

// `difference`, or `standardised_effect` = difference over sd while sd is
// above 0; absent otherwise.
std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values, std::string_view sd);

}  // namespace sorvelt::cluster::standardised_effect
