#pragma once
// The predictor counts of the regression methods' schemas: the number of
// predictors in a model, of those tested, of all fitted.

#include <cstdint>
#include <string_view>

#include "core/values/param_spec.hpp"

namespace sorvelt::regression::multiple_r2 {

// A required whole count of at least 1, unbounded above, entered by the user
// and declared by the method, with the given default; no unit, group or
// typical range.
ParamSpec count_param(std::string_view id, std::string_view label, std::string_view help,
                      std::int64_t default_count);

}  // namespace sorvelt::regression::multiple_r2
