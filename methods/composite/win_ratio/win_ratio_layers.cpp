// What the drawn layers of the simulated route make of the triple: the
// probabilities that a treated–control pair is a win, a loss or a tie, and
// the win ratio they give, estimated beside the power. The formula route
// takes the triple as entered; the simulation takes it from the hazards,
// periods and losses, and these rows show which triple that is.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/i18n/render.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/composite/win_ratio/win_ratio.hpp"
#include "methods/shared/canonical_reads.hpp"

namespace sorvelt::composite {
namespace {

// The participants of each arm a replicate draws afresh: its 32 × 32 pairs
// are compared as a trial compares them, so that the counts are those of
// U-statistics over independent participants.
constexpr std::uint64_t per_arm = 32;
constexpr std::uint64_t pairs = per_arm * per_arm;

}  // namespace

std::vector<SimulatedRow> WinRatio::simulated_extras(const PowerContext& ctx) const {
    if (ctx.choice("route", "formula") != "simulation" || ctx.simulation == nullptr) return {};
    const auto n = ctx.sizes.find("participants_per_arm");
    if (n == ctx.sizes.end()) return {};
    const auto trial = win_ratio::trial_from(ctx.nums, n->second, reads::allocation_ratio(ctx.nums));
    if (!trial) return {};
    const win::HierarchicalTrial& t = *trial;
    const bool scored = t.score_shift.has_value();
    const auto tally = ctx.simulation->tally(
        3, {}, [&](sim::Rng& rng, std::vector<std::uint64_t>& counts) {
            std::vector<win::Participant> control;
            std::vector<win::Participant> treated;
            control.reserve(per_arm);
            treated.reserve(per_arm);
            for (std::uint64_t i = 0; i < per_arm; ++i)
                control.push_back(t.draw_participant(0, rng));
            for (std::uint64_t i = 0; i < per_arm; ++i)
                treated.push_back(t.draw_participant(1, rng));
            const win::WinStatistics s = win::win_statistics(control, treated, scored);
            const auto wins = static_cast<std::uint64_t>(std::llround(s.p_win * pairs));
            const auto losses = static_cast<std::uint64_t>(std::llround(s.p_loss * pairs));
            counts.push_back(wins);
            counts.push_back(losses);
            counts.push_back(pairs - wins - losses);
        });
    if (!tally || tally->replicates() == 0) return {};
    const double win = tally->mean(0) / pairs;
    const double loss = tally->mean(1) / pairs;
    const double win_se = tally->mc_se(0) / pairs;
    const double loss_se = tally->mc_se(1) / pairs;
    const double tie_se = tally->mc_se(2) / pairs;
    std::vector<SimulatedRow> rows = {
        {"layers_p_win",
         i18n::render("kernel.composite-win-ratio.derived.layers_p_win",
                      "Probability a treated–control pair is a win, as the drawn layers give it "
                      "(simulated)"),
         win, win_se},
        {"layers_p_loss",
         i18n::render("kernel.composite-win-ratio.derived.layers_p_loss",
                      "Probability a treated–control pair is a loss, as the drawn layers give it "
                      "(simulated)"),
         loss, loss_se},
        {"layers_p_tie",
         i18n::render("kernel.composite-win-ratio.derived.layers_p_tie",
                      "Probability a treated–control pair is a tie, as the drawn layers give it "
                      "(simulated)"),
         tally->mean(2) / pairs, tie_se},
    };
    if (!(loss > 0)) return rows;
    // The ties are the pairs neither won nor lost, so their variance is that
    // of wins and losses together, which gives the covariance of the two the
    // delta method needs for their ratio.
    const double ratio = win / loss;
    const double covariance = (tie_se * tie_se - win_se * win_se - loss_se * loss_se) / 2;
    const double variance =
        (win_se * win_se - 2 * ratio * covariance + ratio * ratio * loss_se * loss_se) /
        (loss * loss);
    rows.push_back({"layers_win_ratio",
                    i18n::render("kernel.composite-win-ratio.derived.layers_win_ratio",
                                 "Win ratio the drawn layers give (simulated), in place of the "
                                 "one the formula route takes as entered"),
                    ratio, std::sqrt(std::max(variance, 0.0))});
    return rows;
}

}  // namespace sorvelt::composite
