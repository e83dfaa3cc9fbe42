#pragma once
// Readers of canonical numbers that many methods share, for the places where
// an absent value has a fixed meaning rather than being an error.

#include <optional>
#include <string_view>

#include "core/base/id_map.hpp"

namespace sorvelt::reads {

// The number under id, or nothing when absent.
std::optional<double> find_num(const IdMap<double>& nums, std::string_view id);

// The number under id, or not a number: what a justification sentence shows
// for a value the result does not hold.
double num_or_nan(const IdMap<double>& nums, std::string_view id);

// The number under id, or fallback when absent: an input whose absence has a
// meaning (an exposure of 1, a dispersion of 1).
double num_or(const IdMap<double>& nums, std::string_view id, double fallback);

// "allocation_ratio" (treatment arm over control arm), 1 when absent: the
// allocation modifier's parameter, read by every two-arm design.
double allocation_ratio(const IdMap<double>& nums);

}  // namespace sorvelt::reads
