#pragma once
// One simulated two-arm trial of a prioritised composite — death, then a
// non-fatal event, then optionally a continuous score — with exponential
// hazards, uniform entry and exponential loss to follow-up. Every treated
// participant is compared with every control participant within the pair's
// shared follow-up (Pocock et al. 2012), and the trial's win statistics come
// with the two-sample U-statistic variances of the win and loss proportions
// and the delta-method z statistic of the log win ratio.
//
// The trial grows one control participant at a time, each followed by the
// treated participants the allocation brings with it, and the participants
// are drawn from the stream in that order: the trial of n control
// participants is made of the first participants of any larger one. Its
// statistics at every size up to a largest one therefore come from one
// draw and one set of n₀·n₁ comparisons, each new participant compared with
// those already in and the sums of the per-participant counts kept exactly
// as it goes; the pairs are compared four at a time in vectors.

#include <array>
#include <cstdint>
#include <functional>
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
    // The standard error of the net benefit; NaN when not defined.
    double se_net_benefit = 0;
};

// Compares every treated participant with every control participant; the
// score layer is tried only when scored.
WinStatistics win_statistics(const std::vector<Participant>& control,
                             const std::vector<Participant>& treated, bool scored);

// Arm 0 is the control arm, arm 1 the treated arm. The caller keeps the
// bounds: death hazards > 0, the others ≥ 0, the allocation ratio > 0.
struct HierarchicalTrial {
    // Present: the control score is standard normal, the treated one shifted
    // by this many standard deviations.
    std::optional<double> score_shift;
    std::uint64_t n_control = 0;
    // Treated participants per control participant.
    double allocation_ratio = 1.0;
    std::array<double, 2> death_hazard{};
    std::array<double, 2> event_hazard{};
    double accrual_period = 0;
    // After the end of accrual.
    double follow_up_period = 0;
    double loss_hazard = 0;

    // The treated participants of a trial of n control participants:
    // max(round(r·n), 1), halves away from zero, and none for n = 0.
    std::uint64_t treated_at(std::uint64_t n) const;
    std::uint64_t n_treated() const { return treated_at(n_control); }

    // One participant of the arm, drawn as entry, loss, event, score, death.
    Participant draw_participant(int arm, sim::Rng& rng) const;

    // The statistics of the trial of n_control participants.
    WinStatistics statistics(sim::Rng& rng) const;

    // The statistics of the trials of 1, 2, …, largest control participants
    // in turn, all drawn from rng as one trial growing.
    using AtSize = std::function<void(std::uint64_t n, const WinStatistics&)>;
    void statistics_by_size(sim::Rng& rng, std::uint64_t largest, const AtSize& at) const;
};

}  // namespace sorvelt::composite::win
