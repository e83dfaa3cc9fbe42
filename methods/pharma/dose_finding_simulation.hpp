#pragma once
// How the simulated dose-escalation methods hand their trials to the Monte
// Carlo harness: the probability of correct selection, one success per trial
// that selects the true MTD, and the rows of operating characteristics from
// the same replicates, each trial with its own record.

#include <cstddef>
#include <expected>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/pharma/dose_finding_trials.hpp"

namespace sorvelt::pharma::dose_finding {

// The run's harness; a method asked for a simulated power without one is a
// programming error of its caller.
sim::Simulation& simulation_of(const PowerContext& ctx, std::string_view method_id);

// One trial on its stream: the dose it selects, if any, with its patients
// and DLTs counted into the record when one is given.
using SelectingTrial = std::function<std::optional<std::size_t>(sim::Rng&, TrialRecord*)>;

// The share of trials that select the true MTD; the harness's refusal
// (cancelled) unchanged.
std::expected<double, ComputeError> correct_selection(sim::Simulation& simulation,
                                                      const SelectingTrial& trial,
                                                      std::size_t true_mtd);

// The selection rows of the trials at k doses; none when the tally fails.
std::vector<SimulatedRow> simulated_selection(sim::Simulation& simulation,
                                              const SelectingTrial& trial, std::size_t doses,
                                              std::size_t true_mtd);

}  // namespace sorvelt::pharma::dose_finding
