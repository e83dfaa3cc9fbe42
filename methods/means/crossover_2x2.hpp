#pragma once
// The two-sequence, two-period (AB/BA) crossover: what every design on it
// shares. The analysis is the within-subject t test on N − 2 degrees of
// freedom for N participants in all, the treatment difference estimated with
// standard error σ_w·√(2/N) from the within-subject standard deviation σ_w;
// the sizes are counted per sequence, both sequences equal.

#include <expected>
#include <vector>

#include "core/contract/analysis.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt::crossover_2x2 {

// The per-sequence size axis.
inline constexpr std::string_view size_axis = "participants_per_sequence";

// engine::t_frame_power of the analysis for the effect d on the analysed
// scale at n per sequence (real while a search runs): N = 2n, se = sd·√(2/N),
// ν = N − 2. invalid_parameter on the size axis when ν < 1 (n below 1.5).
// Reads nothing else and keeps no state.
std::expected<double, ComputeError> power_at(const Analysis& analysis, double d, double sd,
                                             double n);

// Sample size, power and detectable effect; not the precision, the assurance
// or the duration, each with its reason.
std::vector<TargetAvailability> targets();

}  // namespace sorvelt::crossover_2x2
