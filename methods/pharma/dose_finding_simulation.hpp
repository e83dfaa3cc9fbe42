#pragma once
// How the simulated dose-escalation methods hand their trials to the Monte
// Carlo harness: the probability of correct selection, one success per trial
// that selects the true MTD, and the rows of operating characteristics from
// the same trials. The power run counts each trial's record as it goes, so
// the rows that follow it read those counters instead of simulating the
// same trials a second time.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "core/numeric/sim/trial_key.hpp"
#include "methods/pharma/dose_finding_trials.hpp"

namespace sorvelt::pharma::dose_finding {

// The run's harness; a method asked for a simulated power without one is a
// programming error of its caller.
sim::Simulation& simulation_of(const PowerContext& ctx, std::string_view method_id);

// One trial on its stream: the dose it selects, if any, with its patients
// and DLTs counted into the record when one is given.
using SelectingTrial = std::function<std::optional<std::size_t>(sim::Rng&, TrialRecord*)>;

// One trial on its stream: the dose it selects, its counters appended.
using CountingTrial =
    std::function<std::optional<std::size_t>(sim::Rng&, std::vector<std::uint64_t>&)>;

// A design's trials as the harness counts them.
struct CountedTrials {
    // sim::TrialKey of the design.
    std::string key;
    // The counters each trial appends.
    std::size_t width = 0;
    CountingTrial trial;
};

// The selection counters of trial_counts, 3k + 3 for k doses.
CountedTrials counted_selection(std::string key, SelectingTrial trial, std::size_t doses,
                                std::size_t true_mtd);

// The share of trials that select the true MTD; the harness's refusal
// (cancelled) unchanged.
std::expected<double, ComputeError> correct_selection(sim::Simulation& simulation,
                                                      const CountedTrials& trials,
                                                      std::size_t true_mtd);

// The counters of the trials behind the last run: those the power run kept
// when it ran these trials, otherwise the trials run again.
std::expected<sim::Tally, ComputeError> counted_tally(sim::Simulation& simulation,
                                                      const CountedTrials& trials);

// The selection rows of counted_selection's trials at k doses; none when the
// tally fails.
std::vector<SimulatedRow> simulated_selection(sim::Simulation& simulation,
                                              const CountedTrials& trials, std::size_t doses);

}  // namespace sorvelt::pharma::dose_finding
