#pragma once
// The precision of the family's interval designs: the group "precision",
// entered as a half-width (or, under the relative-error criterion, r) or as
// the full width W, canonical as the half-width.

#include <array>
#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::variances {

// "precision": variants half_width [half_width_target] and width
// [interval_width], default width, with the caller's help.
ParameterisationGroup precision_group(std::string_view help);

// half_width_target and interval_width, both optional, with the callers' helps.
std::array<ParamSpec, 2> precision_params(std::string_view half_width_help,
                                          std::string_view width_help);

// W/2 or the half-width itself, absent when not entered; another variant is
// an unknown variant of "precision".
std::expected<std::optional<double>, ComputeError> precision_to_canonical(std::string_view variant,
                                                                          const Values& values);

// The variant's entry from the canonical half-width.
std::optional<std::vector<IdValue>> precision_from_canonical(std::string_view variant,
                                                             const Values& values);

}  // namespace sorvelt::variances
