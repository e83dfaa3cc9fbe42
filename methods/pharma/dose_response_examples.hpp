#pragma once
// What the dose-response methods' published examples are written with: a
// list of numbers as their descriptions show it, and the entries every such
// example makes.

#include <span>
#include <string>

#include "core/values/param_value.hpp"

namespace sorvelt::pharma::dose_response {

// The numbers in the engine's English form, joined with ", ": "-3, -1, 1, 3".
std::string joined(std::span<const double> numbers);

// "groups" as a whole number (one per coefficient), "contrast_coefficients"
// and "group_share" as lists, and "alpha" 0.05.
RawValues trial_values(std::span<const double> coefficients, std::span<const double> shares);

}  // namespace sorvelt::pharma::dose_response
