#pragma once
// The slope of a simple linear regression under the alternative hypothesis,
// as the linear slope method reads it from its canonical values where the
// outcome's total spread is entered.

#include <optional>
#include <string_view>

#include "core/base/id_map.hpp"

namespace sorvelt::regression::linear_slope {

// As the effect's chosen variant gives it: "slope" under "slope";
// "slope_null" + "slope_difference" under "slope_difference", whatever
// "slope" holds (its default among them); nothing when one is absent.
std::optional<double> alternative_slope(const IdMap<double>& values,
                                        std::string_view effect_variant);

}  // namespace sorvelt::regression::linear_slope
