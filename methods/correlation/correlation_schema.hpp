#pragma once
// The schema pieces the correlation and reliability methods share: a
// correlation (or a coefficient alpha) entered as a number strictly inside
// (−1, 1), the difference of two as the canonical effect, the effect group
// that enters either, a scale's items, and the targets of a design observed
// once per pair.

#include <optional>
#include <string_view>
#include <vector>

#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt::correlation::schema_parts {

// A dimensionless real above −1 and below 1 with its default.
ParamSpec correlation_param(std::string_view id, std::string_view label, std::string_view help,
                            double default_value);

// The items of a scale (questions, or raters): a count of at least 2 without
// an upper bound, 10 by default.
ParamSpec items_param(std::string_view id, std::string_view label, std::string_view help);

// "difference", above −2 and below 2, without a default, entered in the
// variant "difference" of the group "effect"; advanced.
ParamSpec difference_param(std::string_view label, std::string_view help);

// The group "effect" ("Effect size", on the outcome scale): the anticipated
// correlation's variant first and chosen by default, then "difference", the
// canonical one.
ParameterisationGroup effect_group(std::string_view help, ParameterisationVariant anticipated,
                                   ParameterisationVariant difference);

// Size, power and detectable effect; the precision unless a reason refuses
// it; neither assurance (the modifier is not admitted) nor a duration, since
// each pair is observed once.
std::vector<TargetAvailability> targets(std::optional<std::string_view> precision_refused);

}  // namespace sorvelt::correlation::schema_parts
