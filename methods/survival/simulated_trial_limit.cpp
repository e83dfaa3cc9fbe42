/*
 * Turns the bound on simulated work into a largest trial size, and refuses an evaluation that
 * would exceed it. The limits divide the bound by the number of trials and attach a note that
 * explains the figure; the refusal multiplies participants by trials and tests the product against
 * the same bound. A limit should therefore be asked for with the full budget, while the refusal
 * counts the replicates of the simulation it is given.
 */
#include "methods/survival/simulated_trial_limit.hpp"

#include <algorithm>
#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/sim/simulation.hpp"

namespace sorvelt::survival {
namespace {

using i18n::Arg;
using sim::survival::SurvivalTrial;

i18n::Arg count(double n) {
    return Arg::integer(static_cast<std::int64_t>(n));
}

// The participants one of `trials` trials may hold.
double most_participants(std::uint64_t trials) {
    // The smaller cap wins: at 10,000 trials the work bound alone leaves 10,000 participants a
    // trial, and few trials leave the trial type's own maximum in charge.
    return std::min(simulated_work.per_trial(trials),
                    static_cast<double>(SurvivalTrial::max_participants));
}

// The sentence counts both arms, whereas `largest` is in the units of the axis: at 1:1 with room
// for 100, the text says 100 and a per-arm limit is 50.
SizeNote limit_of(double largest, std::uint64_t trials) {
    return {
        i18n::render("methods.survival.simulation.work-limit",
                     "one evaluation of the simulation draws at most {work} participants "
                     "(simulated trials × participants in a trial), so each of its {trials} "
                     "trials holds at most {max} participant{max||s}, both arms together; fewer "
                     "replications, or the formula route, size a larger trial",
                     {{"work", count(simulated_work.most)},
                      {"trials", Arg::integer(static_cast<std::int64_t>(trials))},
                      {"max", count(most_participants(trials))}}),
        largest};
}

// The participants of both arms with n in the control arm.
double both_arms(double n, double r) {
    // The slack absorbs floating-point excess: 0.07 × 100 comes out just above 7, and a bare
    // ceiling would give 8.
    return n + std::ceil(r * n - 1e-9);
}

}  // namespace

std::uint64_t full_budget(const PowerContext& ctx) {
    return ctx.simulation != nullptr ? ctx.simulation->spec.replications
                                     : SimulationSpec::default_replications;
}

SizeNote simulated_total_limit(std::uint64_t trials) {
    return limit_of(most_participants(trials), trials);
}

SizeNote simulated_per_arm_limit(double allocation_ratio, std::uint64_t trials) {
    const double r = allocation_ratio;
    // A ratio the methods refuse leaves no trial to draw.
    if (!(r >= 0 && std::isfinite(r))) return limit_of(0, trials);
    // n(1 + r) ≤ most leaves both arms within one of it: a step or two from
    // n settles it.
    const double most = most_participants(trials);
    // With room for 10 and r = 2 this is floor(10/3) = 3, and 3 + 6 = 9 fits.
    double n = std::floor(most / (1 + r));
    for (int step = 0; step < 4 && n > 0 && !(both_arms(n, r) <= most); ++step)
        n -= 1;
    // Recovers an n lost when the quotient rounds to just under a whole number. In the example
    // above, 4 + 8 = 12 exceeds 10, so n stays 3.
    for (int step = 0; step < 4 && both_arms(n + 1, r) <= most; ++step)
        n += 1;
    return limit_of(n, trials);
}

std::optional<SizeNote> simulated_route_limit(std::string_view route, std::string_view axis,
                                              std::string_view participants_axis,
                                              const SizeNote& limit) {
    if (route != "simulation" || axis != participants_axis) return std::nullopt;
    return limit;
}

std::expected<void, ComputeError> within_simulated_work(std::string_view axis,
                                                        const SurvivalTrial& trial,
                                                        const sim::Simulation& simulation) {
    const std::uint64_t trials = simulation.cap();
    // Widened before adding, so the sum of the arms is taken in 64 bits.
    const double participants =
        static_cast<double>(std::uint64_t{trial.n_control} + trial.n_treatment);
    if (simulated_work.admits(trials, participants)) return {};
    return std::unexpected(ComputeError::invalid_parameter(
        std::string(axis),
        i18n::render("methods.survival.simulation.work-refusal",
                     "{trials} simulated trials of {participants} participants each would draw "
                     "{work} participants, beyond the {most} (simulated trials × participants in "
                     "a trial) that one evaluation of the simulation may draw; fewer "
                     "replications, a smaller trial or the formula route stay within it",
                     {{"trials", Arg::integer(static_cast<std::int64_t>(trials))},
                      {"participants", count(participants)},
                      {"work", count(participants * static_cast<double>(trials))},
                      {"most", count(simulated_work.most)}})));
}

}  // namespace sorvelt::survival
