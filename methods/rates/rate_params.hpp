#pragma once
// The builder of the rate methods' real parameters: every rate, ratio,
// exposure and dispersion of the family is a dimensionless number without
// units, above 0 unless said otherwise, with its default.

#include <string_view>

#include "core/values/param_spec.hpp"

namespace sorvelt::rates {

inline constexpr Bounds above_zero{0.0, std::nullopt, true, false};

ParamSpec real_param(std::string_view id, std::string_view label, std::string_view help,
                     double default_value, Bounds bounds = above_zero);

}  // namespace sorvelt::rates
