#pragma once
// A number a power operation cannot do without, read from the numbers the
// engine hands a method.

#include <expected>
#include <string_view>

#include "core/base/id_map.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::inputs {

// The value stored under name (whatever it is, not-a-number included), or
// missing_parameter naming it. Methods pass the canonical numbers of their
// power context, or its sizes by axis id.
std::expected<double, ComputeError> required(const IdMap<double>& map, std::string_view name);

}  // namespace sorvelt::inputs
