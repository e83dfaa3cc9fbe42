#pragma once
// The real parameters of a probability (a rate, a proportion) and of a
// difference of two, as the methods on a binary outcome enter them.

#include <string_view>

#include "core/values/param_spec.hpp"

namespace sorvelt::probability_params {

// Strictly between 0 and 1: a rate.
inline constexpr Bounds open_unit{0.0, 1.0, true, true};
// Strictly between −1 and 1: a difference of two rates.
inline constexpr Bounds open_difference{-1.0, 1.0, true, true};

// A required real of the probability dimension (proportion or percent).
ParamSpec rate(std::string_view id, std::string_view label, std::string_view help,
               Bounds bounds = open_unit);

}  // namespace sorvelt::probability_params
