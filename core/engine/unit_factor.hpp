#pragma once
// The factor that turns a value entered in its unit into the canonical unit.

#include <expected>

#include "core/base/id_map.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"

namespace sorvelt::engine {

// 1 for a parameter without unit choices, whatever unit was given. Otherwise
// the unit is the one entered for the parameter, else its default unit, else
// none (the empty id), and it must be one of the parameter's unit choices.
std::expected<double, ComputeError> unit_factor(const ParamSpec& spec,
                                                const IdMap<std::string>& units);

}  // namespace sorvelt::engine
