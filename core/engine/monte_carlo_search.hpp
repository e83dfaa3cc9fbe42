#pragma once
// The Monte Carlo route of the size searches, for a method whose power is a
// simulated estimate and so noisy in the size. It locates the size cheaply,
// then confirms it on the full budget next to where it was found:
//
//   search   on the preview budget (Simulation::cap replicates, no early
//            stop): the floor, doubling from it (no size above 5,000,000 is
//            doubled), then halving to the first passing size m
//   confirm  on the full budget: passing at m, walk down by steps 1, 2, 4, …
//            to the first failing size and halve back; failing at m, walk up
//            to m + 1, m + 3, m + 7, … (at most 10,000,000) to the first
//            passing size and halve back
//
// Before each evaluation the simulation record gets the phase ("search" or
// "confirm"), the size under evaluation and the preview switch, which the
// harness copies into its progress records; the seed is never touched, so
// every size is estimated on the same random numbers.
//
// A method that declares the largest size it admits bounds every probe of
// both phases: a doubling or a walk up that would pass the limit probes the
// limit itself, and only when the limit misses too does the search give up.
// It then answers with the method's own refusal one past the limit (what the
// method says of a size it does not admit), or, when the method evaluates
// that size after all, with a failure naming the limit. Without a limit a
// failure names the quantity searched and the ceiling 10,000,000; it is
// never rewritten by the diagnosis.

#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>

#include "core/engine/size_objective.hpp"
#include "core/engine/solved_size.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::engine {

// The largest size the search phase doubles, and the ceiling of the search.
inline constexpr std::int64_t monte_carlo_last_doubled = 5000000;
inline constexpr std::int64_t monte_carlo_ceiling = 10000000;
// The smallest size the search starts from.
inline constexpr std::int64_t monte_carlo_first_size = 2;

// limit: the largest size the method admits, when it declares one (also the
// floor's cap; 1e9 bounds the floor without one). simulation may be null
// (nothing to tell the harness). The floor is looked for from 2, or from the
// axis's smallest size when that is larger: a simulated operating
// characteristic at one unit is that of a single outcome, not of a trial, so
// the search does not start there (the power at 1 can still be asked).
std::expected<SolvedSize, ComputeError> solve_size_monte_carlo(SizeObjective f,
                                                               std::string_view failure_name,
                                                               std::optional<std::int64_t> limit,
                                                               sim::Simulation* simulation,
                                                               std::int64_t smallest = 1);

}  // namespace sorvelt::engine
