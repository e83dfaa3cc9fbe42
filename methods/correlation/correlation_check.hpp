#pragma once
// What the correlation methods share about a correlation itself: the check
// that an entered correlation lies strictly inside (−1, 1), and Fisher's
// variance-stabilising transformation; and the reliability methods' check of
// a coefficient alpha.

#include <expected>
#include <string_view>

#include "core/values/compute_error.hpp"

namespace sorvelt::correlation {

// Nothing when |r| < 1; otherwise (±1, beyond, or not a number)
// invalid_parameter naming param_id, with r in its shortest decimal form.
std::expected<void, ComputeError> check_correlation(std::string_view param_id, double r);

// Nothing when |α| < 1: a coefficient alpha is below 1 and, for the
// F-tests of alpha, above −1. Otherwise invalid_parameter naming param_id,
// with the value in its shortest decimal form.
std::expected<void, ComputeError> check_alpha(std::string_view param_id, double alpha);

// Fisher's z = ½ ln((1 + ρ)/(1 − ρ)) = atanh ρ, for |ρ| < 1.
double fisher_z(double rho);

}  // namespace sorvelt::correlation
