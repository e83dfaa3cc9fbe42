#pragma once
// The checks every rate method makes of its inputs before it computes: the
// allocation ratio of the two groups, and the positivity of a rate, an
// exposure or a dispersion, each refused with a sentence of the family; and
// the refusal the methods build for their own checks.

#include <expected>
#include <string>
#include <string_view>

#include "core/base/id_map.hpp"
#include "core/values/compute_error.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::rates {

using inputs::refused;

// "allocation_ratio" (treatment subjects per control subject, from the
// allocation modifier), 1 when absent. Zero, negative, infinite and
// not-a-number ratios are refused on "allocation_ratio".
std::expected<double, ComputeError> allocation(const IdMap<double>& nums);

// Nothing when x is finite and above 0 (the smallest subnormal included);
// otherwise invalid_parameter on param_id naming `what`, a clause the caller
// has rendered in the user's language ("the control exposure").
std::expected<void, ComputeError> check_positive(std::string_view param_id, std::string_view what,
                                                 double x);

// The same test, the refusal worded for an event rate.
std::expected<void, ComputeError> check_rate(std::string_view param_id, double x);

}  // namespace sorvelt::rates
