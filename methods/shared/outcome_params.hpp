#pragma once
// The schema entries of a continuous outcome that many methods declare alike,
// each with the method's own label, help and default: the standard deviation
// "sd", the difference "difference" and the standardised difference
// "standardised_difference", the last two in the variants "difference" and
// "standardised" of the parameterisation group "effect".

#include <optional>
#include <string_view>

#include "core/values/param_spec.hpp"

namespace sorvelt::outcome_params {

// "sd": on the outcome scale, above 0; without a default it is refused as
// missing wherever it is needed and not entered.
ParamSpec sd(std::string_view label, std::string_view help, std::optional<double> default_value);

// "difference": on the outcome scale, of either sign, in the variant
// "difference" of "effect".
ParamSpec difference(std::string_view label, std::string_view help, double default_value);

// "standardised_difference": dimensionless, of either sign, typically 0.2 to
// 0.8 (Vuvez's small to large), in the variant "standardised" of "effect".
ParamSpec standardised_difference(std::string_view label, std::string_view help);

}  // namespace sorvelt::outcome_params
