#pragma once
// The builder of a dimensionless real parameter without units, above 0 unless
// said otherwise, with its default: every rate, ratio, exposure and
// dispersion of the rate methods and of the cluster designs of rates.

#include <string_view>

#include "core/values/param_spec.hpp"

namespace sorvelt::dimensionless {

inline constexpr Bounds above_zero{0.0, std::nullopt, true, false};

ParamSpec real_param(std::string_view id, std::string_view label, std::string_view help,
                     double default_value, Bounds bounds = above_zero);

}  // namespace sorvelt::dimensionless
