#include "methods/pharma/dose_finding_simulation.hpp"

#include <string>

#include "core/base/programming_error.hpp"
#include "methods/pharma/dose_finding_scenario.hpp"

namespace sorvelt::pharma::dose_finding {

sim::Simulation& simulation_of(const PowerContext& ctx, std::string_view method_id) {
    if (ctx.simulation == nullptr)
        throw ProgrammingError(std::string(method_id) +
                               ": the probability of correct selection needs the run's simulation");
    return *ctx.simulation;
}

std::expected<double, ComputeError> correct_selection(sim::Simulation& simulation,
                                                      const SelectingTrial& trial,
                                                      std::size_t true_mtd) {
    const auto outcome =
        simulation.run([&](sim::Rng& rng) { return trial(rng, nullptr) == true_mtd; });
    if (!outcome) return std::unexpected(outcome.error());
    return outcome->estimate;
}

std::vector<SimulatedRow> simulated_selection(sim::Simulation& simulation,
                                              const SelectingTrial& trial, std::size_t doses,
                                              std::size_t true_mtd) {
    const auto tally =
        simulation.tally(3 * doses + 3, {}, [&](sim::Rng& rng, std::vector<std::uint64_t>& counts) {
            TrialRecord record(doses);
            const auto selected = trial(rng, &record);
            append_trial_counts(selected, record, true_mtd, counts);
        });
    if (!tally) return {};
    return selection_rows(*tally, doses);
}

}  // namespace sorvelt::pharma::dose_finding
