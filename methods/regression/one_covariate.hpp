#pragma once
// The inputs of the regressions on one covariate of interest X (logistic and
// Poisson): how X is distributed, the share of subjects at X = 1 when it is
// binary, and the R² of X on the other covariates; their schema entries, and
// the reading of them with the method, the size and the sidedness that both
// powers share. Texts are the method's own.

#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"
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

// What a power reads after its own effect inputs.
struct Design {
    bool binary;
    // 0.5 when absent; checked for a binary covariate only.
    double prevalence;
    double r2;
    std::string_view method;
    // On the participants axis, unrounded.
    double n;
    bool one_sided;
};

// The method's reasons for the refusals of read(), each rendering the
// method's own message; called only for the refusal answered.
struct RefusalTexts {
    std::string (*covariate)(std::string_view option);
    std::string (*binary_prevalence)();
    std::string (*r_squared)();
    std::string (*method)(std::string_view option);
    std::string (*participants)();
};

// In this order: "covariate" ("continuous_normal" when absent; "binary" or
// "continuous_normal"), "binary_prevalence" (strictly inside (0, 1) for a
// binary covariate), "r_squared_covariates" (0 when absent, in [0, 1)),
// "method" (default_method when absent, one of methods), the size on the
// "participants" axis (missing_participants when absent, at least 2) and
// "tails" (as z_approx::one_sided reads it); the first failure is answered.
std::expected<Design, ComputeError> read(const PowerContext& ctx,
                                         std::span<const std::string_view> methods,
                                         std::string_view default_method,
                                         const RefusalTexts& texts);

}  // namespace sorvelt::regression::one_covariate
