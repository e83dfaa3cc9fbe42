#pragma once
// A number a power operation cannot do without.

#include <expected>
#include <string_view>

#include "core/base/id_map.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::crossover_2x2 {

// The value stored under name (whatever it is, not-a-number included), or
// missing_parameter naming it. Methods pass the canonical numbers of their
// power context, or its sizes by axis id.
std::expected<double, ComputeError> need(const IdMap<double>& map, std::string_view name);

}  // namespace sorvelt::crossover_2x2
