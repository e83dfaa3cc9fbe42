#pragma once
// The factor that turns a value entered in its unit into the canonical unit.

#include <expected>
#include <string>

#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"

namespace sorvelt::engine {

// The unit is the one given (null when none was: then the parameter's default
// unit, else none, the empty id), and it must be one of the parameter's unit
// choices; a parameter without any takes no unit at all, and without one its
// factor is 1. Refused with "core.value.refusal.unknown-unit" otherwise.
std::expected<double, ComputeError> unit_factor(const ParamSpec& spec, const std::string* unit);

}  // namespace sorvelt::engine
