#pragma once
// One simulated two-arm survival trial: staggered entry over the accrual
// period, event times from each arm's piecewise hazard (or never, for the
// cured), loss to follow-up, and administrative censoring at the analysis,
// the accrual's duration plus the follow-up. A method builds the trial once;
// the harness's workers then draw it, many at once, each into its own
// thread's observation buffer, so a replicate allocates nothing once that
// buffer has grown to the trial's size.
//
// The order of draws per participant is fixed (entry; the cure decision when
// the arm has a cured fraction; the event; the loss when the arm's loss
// hazard is positive somewhere): a seeded simulation reproduces only if each
// participant consumes the same draws in the same order.

#include <cstdint>
#include <expected>
#include <span>
#include <string_view>
#include <vector>

#include "core/numeric/sim/rng.hpp"
#include "core/numeric/sim/survival/accrual.hpp"
#include "core/numeric/sim/survival/piecewise_hazard.hpp"
#include "core/numeric/sim/survival/weighted_logrank.hpp"
#include "core/numeric/sim/verdict.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::sim::survival {

struct ArmSizes {
    std::uint32_t control;
    std::uint32_t treatment;
    bool operator==(const ArmSizes&) const = default;
};

struct SurvivalTrial {
    // The largest trial drawn, both arms together: it bounds each worker's
    // observation buffer (16 bytes per participant).
    static constexpr std::uint64_t max_participants = 1000000;

    PiecewiseHazard control;
    PiecewiseHazard treatment;
    PiecewiseHazard loss_control;
    PiecewiseHazard loss_treatment;
    Accrual accrual;
    double cure_control = 0.0;  // probability a control participant never has the event
    double cure_treatment = 0.0;
    double follow_up = 0.0;  // from the end of accrual to the analysis
    std::uint32_t n_control = 0;
    std::uint32_t n_treatment = 0;

    // Whole arm sizes from the sizes a method computed, each rounded to the
    // nearest whole number (halves away from zero, negatives and NaN to 0).
    // invalid_parameter on `param_id` when together they exceed
    // max_participants, instead of truncating them.
    static std::expected<ArmSizes, ComputeError> arm_sizes(std::string_view param_id,
                                                           double control, double treatment);

    // Fills `observations` with one (time, flags) pair per participant,
    // control arm first. A trial beyond max_participants is a programming
    // error (arm_sizes refuses it first).
    void draw(Rng& rng, std::vector<Subject>& observations) const;

    // weighted_logrank of one trial drawn into the thread's buffers: the
    // same doubles, from each arm sorted alone and the two merged.
    LogrankStatistics statistics(Rng& rng, std::span<const Weight> weights) const;

    // Z = score/sqrt(variance) of one drawn trial under the weight; rejects
    // when Z ≤ −critical one-sided (fewer treatment events than expected),
    // |Z| ≥ critical two-sided. A variance that is not positive (no event)
    // leaves Z undefined, 0 by the rule, and the trial does not reject.
    Verdict rejects(Rng& rng, const Weight& weight, bool one_sided, double critical) const;

private:
    // A trial beyond max_participants is a programming error.
    void check_size() const;
};

}  // namespace sorvelt::sim::survival
