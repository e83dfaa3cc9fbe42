#pragma once
// The slope of a simple linear regression under the alternative hypothesis,
// as the linear slope method reads it from its canonical values where the
// outcome's total spread is entered.

#include <optional>

#include "core/base/id_map.hpp"

namespace sorvelt::regression::linear_slope {

// "slope" when present, whatever the others hold; otherwise "slope_null" +
// "slope_difference" when both are present; otherwise nothing.
std::optional<double> alternative_slope(const IdMap<double>& values);

}  // namespace sorvelt::regression::linear_slope
