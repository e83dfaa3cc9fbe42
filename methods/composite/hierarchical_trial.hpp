#pragma once
// One simulated two-arm trial of a prioritised composite — death, then a
// non-fatal event, then optionally a continuous score — with exponential
// hazards, uniform entry and exponential loss to follow-up. Every treated
// participant is compared with every control participant within the pair's
// shared follow-up (Pocock et al. 2012), and the trial's win statistics come
// with the two-sample U-statistic variances of the win and loss proportions
// and the delta-method z statistic of the log win ratio. One call makes
// n₀·n₁ pair comparisons and keeps four counts per participant.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/numeric/sim/rng.hpp"

namespace sorvelt::composite::win {

struct Participant {
    // From entry; always finite.
    double death_time = 0;
    // +∞ when the arm has no such event.
    double event_time = 0;
    // To the study's end or the loss to follow-up, whichever comes first.
    double follow_up = 0;
    // 0 without a score layer.
    double score = 0;
};

struct WinStatistics {
    double p_win = 0;
    double p_loss = 0;
    double p_tie = 0;
    // 0 when not defined.
    double z_log_win_ratio = 0;
    // Also the z statistic of the win probability against ½; 0 when not defined.
    double z_net_benefit = 0;
    // NaN when not defined.
    double se_log_win_ratio = 0;
};

// Compares every treated participant (outer loop) with every control
// participant (inner loop); the score layer is tried only when scored.
WinStatistics win_statistics(const std::vector<Participant>& control,
                             const std::vector<Participant>& treated, bool scored);

// Arm 0 is the control arm, arm 1 the treated arm. The caller keeps the
// bounds: death hazards > 0, the others ≥ 0.
struct HierarchicalTrial {
    // Present: the control score is standard normal, the treated one shifted
    // by this many standard deviations.
    std::optional<double> score_shift;
    std::uint64_t n_control = 0;
    std::uint64_t n_treated = 0;
    std::array<double, 2> death_hazard{};
    std::array<double, 2> event_hazard{};
    double accrual_period = 0;
    // After the end of accrual.
    double follow_up_period = 0;
    double loss_hazard = 0;

    // The arm's participants in draw order: entry, loss, event, score, death.
    std::vector<Participant> draw_arm(int arm, sim::Rng& rng) const;
    // Draws the control arm then the treated arm from rng and compares
    // every pair.
    WinStatistics statistics(sim::Rng& rng) const;
};

}  // namespace sorvelt::composite::win
