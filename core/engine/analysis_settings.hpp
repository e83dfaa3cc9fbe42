#pragma once
// The significance level and the direction of benefit that every power
// computation of a run shares, settled from the canonical values before any
// method is evaluated.

#include <expected>

#include "core/base/id_map.hpp"
#include "core/contract/analysis.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::engine {

// The number under "alpha" (canonicalisation enforced its range). Without one:
// missing "alpha" for a method that reads the level (its reads_alpha), else
// the shared default 0.05, so that a method running no test still has a level.
std::expected<double, ComputeError> analysis_alpha(bool reads_alpha, const IdMap<double>& nums);

// The option under "direction", compared exactly ("higher_better",
// "lower_better", any other refused as an invalid "direction"); higher_better
// without one.
std::expected<Direction, ComputeError> direction_of(const IdMap<std::string>& choices);

}  // namespace sorvelt::engine
