#pragma once
// A number a power operation cannot do without, read from the numbers the
// engine hands a method, and the refusal of an input a method will not take.

#include <expected>
#include <string>
#include <string_view>

#include "core/base/id_map.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::inputs {

// The value stored under name (whatever it is, not-a-number included), or
// missing_parameter naming it. Methods pass the canonical numbers of their
// power context, or its sizes by axis id.
std::expected<double, ComputeError> required(const IdMap<double>& map, std::string_view name);

// invalid_parameter on the input `param_id`, with the reason the caller
// rendered (its message key stays written where the refusal is made).
ComputeError refused(std::string_view param_id, std::string reason);

}  // namespace sorvelt::inputs
