#pragma once
// What the tolerance-interval methods share under Guenther's criterion: the
// coverage margin δ is their effect (searched upward from 0 for the
// detectable effect), and they have no parameterisation groups.

#include <expected>
#include <optional>
#include <string_view>

#include "core/values/compute_error.hpp"

namespace sorvelt::variances::tolerance {

// The margin δ above the covered proportion P that the achieved coverage
// exceeds with probability at most α′.
inline constexpr std::string_view coverage_margin = "coverage_margin";

// Every group is unknown to a method without parameterisation groups.
std::expected<std::optional<double>, ComputeError> no_groups(std::string_view group);

}  // namespace sorvelt::variances::tolerance
