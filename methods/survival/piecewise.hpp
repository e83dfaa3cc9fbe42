#pragma once
// Lakatos's (1988) discrete-time Markov model of a two-arm time-to-event
// trial. The study lasts K whole periods (the time unit of every rate), each
// cut into B equal sub-intervals; within a period the control and treatment
// hazards, each arm's loss to follow-up, drop-in, non-compliance and the
// weight of the log-rank statistic are constant. Participants enter over the
// first accrual periods at relative rates (uniform within a period) and are
// all analysed at the end of period K.
//
// A participant is lost (or censored at the end of their own follow-up),
// has had the event, or is at risk on the treatment or on the control
// hazard. Hazards and losses follow the state; events are counted in the arm
// of randomisation (intention to treat). The moves of a sub-interval compete
// from its starting occupancies, and administrative censoring acts after its
// events. The statistic's mean is the sum over sub-intervals of the events
// times the weight times the difference between the expected and the null
// share of control-arm events; its variance the sum of the events times the
// squared weight times φ/(1 + φ)², φ being the ratio of the numbers at risk.
//
// Accuracy: the chain is exact for its discretisation; the rates per
// sub-interval compound to the period's through expm1 and log1p, so a
// one-period chain with B = 1 equals its closed forms to the last digits.

#include <expected>
#include <span>
#include <string_view>

#include "core/values/compute_error.hpp"

namespace sorvelt::survival::piecewise {

inline constexpr unsigned max_intervals_per_period = 1000;

// What run returns: each arm's probability that a participant's event is
// observed by the end of the study, and the mean and variance of the
// weighted log-rank score sum per expected event. For n_C control and n_T
// treatment participants (in the ratio q_T / q_C) the expected events are
// d = e_C·n_C + e_T·n_T and the standardised statistic has mean
// drift_per_event·√(d / variance_per_event).
struct MarkovOutcome {
    double events_control = 0.0;
    double events_treatment = 0.0;
    double drift_per_event = 0.0;
    double variance_per_event = 0.0;
};

// The model's inputs, borrowed, one entry per period unless stated.
struct MarkovDesign {
    // Cumulative hazard per period, at least 0; its length is K.
    std::span<const double> hazard_control;
    std::span<const double> hazard_treatment;
    // Probabilities over the period, in [0, 1), of those at its start.
    std::span<const double> loss_control;
    std::span<const double> loss_treatment;
    // Control participants switching to the treatment, and treated ones
    // stopping it.
    std::span<const double> dropin;
    std::span<const double> noncompliance;
    // Relative entry rates from the first period on, at most K of them;
    // empty when everyone enters at time zero.
    std::span<const double> accrual;
    // Weights of the log-rank statistic, at least 0; only their proportions
    // matter.
    std::span<const double> period_weights;
    // B, from 1 to max_intervals_per_period.
    unsigned intervals_per_period = 100;

    // The chain of one control and one treatment participant, the arms'
    // relative sizes q_C and q_T (above 0; only their ratio matters), or the
    // first refusal of the inputs. It allocates only the censoring list of
    // K·B fractions.
    std::expected<MarkovOutcome, ComputeError> run(double q_control, double q_treatment) const;
};

// One arm's occupancies, summing to one.
struct ArmState {
    double lost = 0.0;
    double event = 0.0;
    double on_treatment = 0.0;
    double on_control = 0.0;
};

// The six probabilities of one sub-interval of a period.
struct Transitions {
    double control_loss = 0.0;
    double treatment_loss = 0.0;
    double control_event = 0.0;
    double treatment_event = 0.0;
    double dropin = 0.0;
    double noncompliance = 0.0;
};

// The state after one sub-interval, every move taken from the starting
// occupancies, then the fraction x of both at-risk states censored.
ArmState transition(const ArmState& state, const Transitions& p, double x);

// 1 − (1 − p)^(1/B), so that B sub-intervals compound to the period's p.
double per_interval(double p, unsigned intervals);

// The refusal naming param_id unless the list has exactly k entries, each
// finite, at least 0 and below hi_exclusive.
std::expected<void, ComputeError> check(std::string_view param_id, std::span<const double> values,
                                        std::size_t k, double hi_exclusive);

}  // namespace sorvelt::survival::piecewise
