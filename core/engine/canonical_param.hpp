#pragma once
// Two lookups in a schema around parameterisation groups: the parameter that
// holds a group's canonical value, and the unit in which a time is shown.

#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::engine {

// The first parameter of the group's canonical variant; the view is into
// groups. An unknown group is refused naming it, a canonical variant the group
// lacks naming both, and a canonical variant without parameters as an invalid
// value of the group's id (a declaration defect, in English).
std::expected<std::string_view, ComputeError> canonical_param_of(
    std::span<const ParameterisationGroup> groups, std::string_view group_id);

// For a parameter measured in time (a fixed or group scale of that
// dimension), the label of its unit choice in the canonical unit of time
// (days); for one that offers no unit at all, a duration in the method's own
// time unit (the one its rates are per, never converted), "time units" in
// the thread's language; nothing for any other parameter or when it offers
// units but not days. The one place that names the unit a time is shown in.
std::optional<std::string> canonical_unit_label(const ParamSpec& spec);

}  // namespace sorvelt::engine
