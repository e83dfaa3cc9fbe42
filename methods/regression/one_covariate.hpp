#pragma once
// The inputs of the regressions on one covariate of interest X (logistic and
// Poisson): how X is distributed, the share of subjects at X = 1 when it is
// binary, and the R² of X on the other covariates, with the readers of the
// choice. Texts are the method's own.

#include <optional>
#include <string_view>

#include "core/values/param_spec.hpp"

namespace sorvelt::regression::one_covariate {

// "covariate": "continuous_normal" ("Continuous (standard normal)"), then
// "binary" ("Binary"), with the method's helps and default option.
ParamSpec covariate_spec(std::string_view help, std::string_view normal_help,
                         std::string_view binary_help, std::string_view default_option);

// "binary_prevalence": a probability strictly between 0 and 1, 0.5 by
// default, with the method's label.
ParamSpec prevalence_spec(std::string_view label);

// "r_squared_covariates" ("R² of the covariate on the other covariates"): in
// [0, 1), 0 by default.
ParamSpec r_squared_spec(std::string_view help);

// The covariate choice as the power reads it: "binary" true,
// "continuous_normal" false, anything else none.
std::optional<bool> binary(std::string_view option);

// 0 ≤ R² < 1 (a value that is not a number fails).
bool admissible_r_squared(double r2);

}  // namespace sorvelt::regression::one_covariate
