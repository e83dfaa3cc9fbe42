/*
 * Connects a design's trial function to the simulation harness. counted_selection() wraps the
 * trial so that each run also appends its counters, and both the power run and the tally then pass
 * that wrapper on with the same key and width, which is what lets the harness recognise them as
 * the same trials.
 */
#include "methods/pharma/dose_finding_simulation.hpp"

#include <string>
#include <utility>

#include "core/base/programming_error.hpp"
#include "methods/pharma/dose_finding_scenario.hpp"

namespace sorvelt::pharma::dose_finding {

sim::Simulation& simulation_of(const PowerContext& ctx, std::string_view method_id) {
    if (ctx.simulation == nullptr)
        throw ProgrammingError(std::string(method_id) +
                               ": the probability of correct selection needs the run's simulation");
    return *ctx.simulation;
}

CountedTrials counted_selection(std::string key, SelectingTrial trial, std::size_t doses,
                                std::size_t true_mtd) {
    // The closure owns the trial and copies the two numbers, so it can outlive this call. A fresh
    // record for each trial keeps counts from carrying over into the next.
    return {std::move(key), 3 * doses + 3,
            [trial = std::move(trial), doses, true_mtd](sim::Rng& rng,
                                                        std::vector<std::uint64_t>& counts) {
                TrialRecord record(doses);
                const std::optional<std::size_t> selected = trial(rng, &record);
                append_trial_counts(selected, record, true_mtd, counts);
                return selected;
            }};
}

std::expected<double, ComputeError> correct_selection(sim::Simulation& simulation,
                                                      const CountedTrials& trials,
                                                      std::size_t true_mtd) {
    const auto outcome = simulation.run_counted(
        trials.key, trials.width, {},
        [&](sim::Rng& rng, std::vector<std::uint64_t>& counts) {
            // An empty optional never equals an index, so a trial that selects no dose counts as a
            // failure.
            return trials.trial(rng, counts) == true_mtd;
        });
    if (!outcome) return std::unexpected(outcome.error());
    return outcome->estimate;
}

std::expected<sim::Tally, ComputeError> counted_tally(sim::Simulation& simulation,
                                                      const CountedTrials& trials) {
    return simulation.tally(trials.key, trials.width, {},
                            [&](sim::Rng& rng, std::vector<std::uint64_t>& counts) {
                                // Only the appended counters matter here, so the selected dose is
                                // dropped.
                                trials.trial(rng, counts);
                            });
}

std::vector<SimulatedRow> simulated_selection(sim::Simulation& simulation,
                                              const CountedTrials& trials, std::size_t doses) {
    const auto tally = counted_tally(simulation, trials);
    // The error is discarded at this point; a caller that needs the reason must use
    // counted_tally().
    if (!tally) return {};
    return selection_rows(*tally, doses);
}

}  // namespace sorvelt::pharma::dose_finding
