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
// The answer says what the full budget showed below it (SearchedBelow): the
// search visits only some smaller sizes, so only when every size from the
// axis's smallest up was found short, or could not be evaluated, is the
// answer known to be the smallest size that meets the target.
//
// Before each evaluation the simulation record gets the phase ("search" or
// "confirm"), the size under evaluation and the preview switch, which the
// harness copies into its progress records; the seed is never touched, so
// every size is estimated on the same random numbers.
//
// A method that declares the largest size it admits bounds every probe of
// both phases: a doubling or a walk up that would pass the limit probes the
// limit itself, and only when the limit misses too does the search give up,
// with a failure naming the limit and the method's reason for it (the
// largest trial whose full budget of replicates stays within the work its
// simulation may do). Without a limit a failure
// names the quantity searched and the ceiling 10,000,000. A power search
// also gives up, in the search phase, once the power has not risen beyond
// its Monte Carlo error over 13 doublings (from 2 to 16,384): a power flat
// at the level or at 0 (an effect on the null, one pointing the other way,
// a trial with no information) rises no more, and a simulation doubled to
// the ceiling would cost hours. Where the limit or the ceiling ends the
// search first, however near the floor, the failure names the flat power
// as its cause when the power at the last size probed is not above the
// floor's beyond their Monte Carlo error. The failures are never rewritten
// by the diagnosis.

#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>

#include "core/contract/analysis.hpp"
#include "core/engine/size_objective.hpp"
#include "core/engine/solved_size.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::engine {

// The largest size the search phase doubles, and the ceiling of the search.
inline constexpr std::int64_t monte_carlo_last_doubled = 5000000;
inline constexpr std::int64_t monte_carlo_ceiling = 10000000;
// The smallest size the search starts from.
inline constexpr std::int64_t monte_carlo_first_size = 2;

// The number of doublings over which a simulated power that has not risen
// is taken as flat.
inline constexpr int monte_carlo_flat_doublings = 13;

// What a search tells the route beside its objective: the method's reason
// for its size limit, and for a power search the target power and the
// axis's label, which the failure of a flat power names, and the analysis
// when the effect entered is known to sit on the value the test compares
// against: a search that gives up with the power at the last size probed
// not above the level, beyond its Monte Carlo error, names that as the
// cause rather than the limit or the flat power.
struct MonteCarloTerms {
    std::string_view limit_reason = {};
    std::optional<double> target_power = std::nullopt;
    std::string_view axis_label = {};
    const Analysis* on_null = nullptr;
};

// limit: the largest size the method admits, when it declares one (also the
// floor's cap; 1e9 bounds the floor without one). simulation may be null
// (nothing to tell the harness, and no Monte Carlo error to judge a flat
// power by). The floor is looked for from 2, or from the
// axis's smallest size when that is larger: a simulated operating
// characteristic at one unit is that of a single outcome, not of a trial, so
// the search does not start there (the power at 1 can still be asked).
std::expected<SolvedSize, ComputeError> solve_size_monte_carlo(SizeObjective f,
                                                               std::string_view failure_name,
                                                               std::optional<std::int64_t> limit,
                                                               sim::Simulation* simulation,
                                                               std::int64_t smallest = 1,
                                                               const MonteCarloTerms& terms = {});

}  // namespace sorvelt::engine
