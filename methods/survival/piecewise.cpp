/*
 * Runs the two-arm Markov chain and reduces it to event probabilities and a drift and variance per
 * expected event. MarkovDesign::run first validates the inputs and builds the censoring fractions.
 * For each period it then derives and checks the sub-interval probabilities, and it advances both
 * arms in lockstep, adding up the log-rank terms. The order matters: the later steps divide and
 * take logarithms without checks of their own, relying on what validation has ruled out. Failures
 * come back as refusals naming a parameter, and the first one found ends the run.
 */
#include "methods/survival/piecewise.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/render.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::survival::piecewise {
namespace {

using i18n::Arg;
using inputs::refused;

// x[n] for each sub-interval n counted from entry: the share, among those
// still followed at time on study n, whose follow-up ends with it. Someone
// entering at the start of calendar sub-interval c is followed for K·B − c
// sub-intervals.
std::vector<double> censoring_fractions(std::span<const double> accrual, std::size_t steps,
                                        unsigned intervals) {
    std::vector<double> x(steps, 0.0);
    // Running total of entry rates up to calendar sub-interval c. Those entrants are the ones
    // followed for at least K·B − c sub-intervals, so it is the right denominator for the share
    // that leaves then.
    double entered = 0.0;
    for (std::size_t c = 0; c < steps; ++c) {
        const std::size_t period = c / intervals;
        // Periods past the end of the accrual list have no entry. An empty list thus gives zeros
        // throughout, and nobody is censored within the chain.
        const double rate = period < accrual.size() ? accrual[period] : 0.0;
        entered += rate;
        // Filled from the back, since the earliest entrants are followed longest. With two
        // periods, B = 2 and accrual {1}, x is {0, 0, 1/2, 1}: half leave after three
        // sub-intervals and the rest after four. The guard avoids 0/0 while the leading rates are
        // zero.
        x[steps - 1 - c] = entered > 0 ? rate / entered : 0.0;
    }
    return x;
}

// Losses and switches are period probabilities and go through per_interval. Hazards are
// cumulative, so they are divided by B before becoming probabilities: 0.5 with B = 2 gives 1 −
// e^(−0.25) = 0.2212, and surviving twice gives 0.7788² = e^(−0.5).
Transitions transitions_of(const MarkovDesign& d, std::size_t k) {
    const unsigned b = d.intervals_per_period;
    const double per = static_cast<double>(b);
    // The values fill Transitions by position, so their order must follow its fields.
    return Transitions{per_interval(d.loss_control[k], b),
                       per_interval(d.loss_treatment[k], b),
                       -std::expm1(-d.hazard_control[k] / per),
                       -std::expm1(-d.hazard_treatment[k] / per),
                       per_interval(d.dropin[k], b),
                       per_interval(d.noncompliance[k], b)};
}

// A group that would leave more than the whole of itself, or an event
// certain within one sub-interval, which makes the ratio of the arms'
// cumulative hazards infinite.
std::expected<void, ComputeError> check_sub_interval(const Transitions& t, std::size_t k) {
    // Drop-in empties the control state and non-compliance the treatment state. With B = 1, a
    // hazard of 1, loss 0.3 and drop-in 0.2 the sum is 0.632 + 0.5 = 1.132, and step would leave
    // −0.132 of the state behind. With B = 2 the sum is about 0.662 and passes.
    const double control = t.control_loss + t.control_event + t.dropin;
    const double treatment = t.treatment_loss + t.treatment_event + t.noncompliance;
    // An event probability can reach 1 from a finite hazard: at 40 within one sub-interval, 1 −
    // e^(−40) rounds to 1.
    if (control <= 1 && treatment <= 1 && t.control_event < 1 && t.treatment_event < 1) return {};
    return std::unexpected(refused(
        "hazard_control",
        i18n::render("methods.survival.piecewise.refusal.hazard_control.sub_interval",
                     "in period {period} the hazards, losses and switching leave more than the "
                     "whole of a group within one sub-interval ({treatment} of the treatment arm, "
                     "{control} of the control arm); use more sub-intervals per period, or "
                     "smaller per-period rates",
                     {{"period", Arg::integer(static_cast<std::int64_t>(k + 1))},
                      {"treatment", Arg::fixed(treatment, 3)},
                      {"control", Arg::fixed(control, 3)}})));
}

// The length of hazard_control sets K, so it is settled first and the other lists are measured
// against it.
std::expected<void, ComputeError> validate(const MarkovDesign& d, double q_c, double q_t) {
    const std::size_t k = d.hazard_control.size();
    if (k == 0) {
        return std::unexpected(refused("periods", i18n::render(
                                                      "methods.survival.piecewise.refusal.periods",
                                                      "the study needs at least one period")));
    }
    if (d.intervals_per_period < 1 || d.intervals_per_period > max_intervals_per_period) {
        return std::unexpected(refused(
            "intervals_per_period",
            i18n::render("methods.survival.piecewise.refusal.intervals_per_period",
                         "the sub-intervals per period must lie between 1 and {max}",
                         {{"max", Arg::integer(max_intervals_per_period)}})));
    }
    constexpr double unbounded = std::numeric_limits<double>::infinity();
    const std::pair<std::string_view, std::span<const double>> lists[] = {
        {"hazard_control", d.hazard_control}, {"hazard_treatment", d.hazard_treatment},
        {"loss_control", d.loss_control},     {"loss_treatment", d.loss_treatment},
        {"dropin", d.dropin},                 {"noncompliance", d.noncompliance},
        {"period_weights", d.period_weights},
    };
    for (const auto& [id, list] : lists) {
        // Hazards and weights need only be finite, because the strict comparison with infinity
        // admits each finite value. The remaining lists are probabilities and must stay below 1.
        const bool rate = id.starts_with("hazard") || id == "period_weights";
        if (auto ok = check(id, list, k, rate ? unbounded : 1.0); !ok) return ok;
    }
    // Accrual may be shorter than K, so it cannot go through check, which demands exactly k
    // entries.
    if (d.accrual.size() > k) {
        return std::unexpected(refused(
            "accrual_periods",
            i18n::render("methods.survival.piecewise.refusal.accrual_periods",
                         "accrual over {accrual} period{accrual||s} cannot exceed the study's {k}",
                         {{"accrual", Arg::integer(static_cast<std::int64_t>(d.accrual.size()))},
                          {"k", Arg::integer(static_cast<std::int64_t>(k))}})));
    }
    double total = 0.0;
    for (const double rate : d.accrual) {
        if (!(std::isfinite(rate) && rate >= 0)) {
            return std::unexpected(refused(
                "accrual_pattern",
                i18n::render("methods.survival.piecewise.refusal.accrual_pattern.negative",
                             "an accrual rate cannot be negative; got {bad}",
                             {{"bad", Arg::real(rate)}})));
        }
        total += rate;
    }
    // An empty list is legal and means that everyone enters at time zero. A list of zeros would
    // give the same censoring fractions, so it is refused rather than silently read that way.
    if (!d.accrual.empty() && !(total > 0)) {
        return std::unexpected(
            refused("accrual_pattern",
                    i18n::render("methods.survival.piecewise.refusal.accrual_pattern.none",
                                 "the accrual pattern must have some entry in some period")));
    }
    // Written as a negated comparison so that NaN is refused too. run divides by q_t.
    if (!(q_c > 0) || !(q_t > 0)) {
        return std::unexpected(
            refused("allocation_ratio",
                    i18n::render("methods.survival.piecewise.refusal.allocation_ratio",
                                 "both arms must receive a positive share")));
    }
    return {};
}

// The probability moving into the event state within one sub-interval.
double events_from(const ArmState& s, const Transitions& p) {
    // Hazards follow the current state, so an arm with switchers draws events at both rates. step
    // and run share this sum, which keeps the scored events equal to the growth of the event
    // state.
    return s.on_control * p.control_event + s.on_treatment * p.treatment_event;
}

// One sub-interval of transition, kept inline in the chain's loop.
inline ArmState step(const ArmState& s, const Transitions& p, double x) {
    ArmState next;
    next.lost = s.lost + s.on_control * p.control_loss + s.on_treatment * p.treatment_loss;
    next.event = s.event + events_from(s, p);
    // Each move reads the old state s, never next, so someone who switches meets the other hazard
    // only from the next sub-interval.
    next.on_treatment =
        s.on_treatment * (1 - p.treatment_loss - p.treatment_event - p.noncompliance) +
        s.on_control * p.dropin;
    next.on_control = s.on_control * (1 - p.control_loss - p.control_event - p.dropin) +
                      s.on_treatment * p.noncompliance;
    // Censoring takes its share of those left after the moves. The lost state must grow before the
    // at-risk states shrink: with 0.8 at risk and x = 0.25, 0.2 is lost and 0.6 remains. Shrinking
    // first would add only 0.15, and the occupancies would no longer sum to one.
    if (x > 0) {
        next.lost += x * (next.on_treatment + next.on_control);
        next.on_treatment *= 1 - x;
        next.on_control *= 1 - x;
    }
    return next;
}

}  // namespace

double per_interval(double p, unsigned intervals) {
    // A p of 0.19 over two sub-intervals gives 0.1 each, since 0.9² = 0.81. Working through log1p
    // and expm1 keeps the digits of a small p, which 1 − p would round away.
    return -std::expm1(std::log1p(-p) / static_cast<double>(intervals));
}

std::expected<void, ComputeError> check(std::string_view param_id, std::span<const double> values,
                                        std::size_t k, double hi_exclusive) {
    // Length is tested before any value, so a list that is both too short and out of range is
    // refused for its length.
    if (values.size() != k) {
        return std::unexpected(refused(
            param_id,
            i18n::render("methods.survival.piecewise.refusal.per_period.length",
                         "{count} value{count||s} {count|was|were} given for {k} period{k||s}",
                         {{"count", Arg::integer(static_cast<std::int64_t>(values.size()))},
                          {"k", Arg::integer(static_cast<std::int64_t>(k))}})));
    }
    for (const double v : values) {
        // NaN and infinity fail the finiteness test, and the first bad value found is the one
        // reported.
        if (std::isfinite(v) && v >= 0 && v < hi_exclusive) continue;
        return std::unexpected(refused(
            param_id, i18n::render("methods.survival.piecewise.refusal.per_period.range",
                                   "each period's value must lie in [{lo}, {hi_exclusive}); got "
                                   "{bad}",
                                   {{"lo", Arg::real(0)},
                                    {"hi_exclusive", Arg::real(hi_exclusive)},
                                    {"bad", Arg::real(v)}})));
    }
    return {};
}

ArmState transition(const ArmState& s, const Transitions& p, double x) {
    // Runs the same step as the chain in run, so a single transition and the full run cannot
    // disagree.
    return step(s, p, x);
}

std::expected<MarkovOutcome, ComputeError> MarkovDesign::run(double q_c, double q_t) const {
    if (auto ok = validate(*this, q_c, q_t); !ok) return std::unexpected(std::move(ok.error()));
    const std::size_t periods = hazard_control.size();
    const unsigned b = intervals_per_period;
    const std::vector<double> x = censoring_fractions(accrual, periods * b, b);

    // By position the fields are lost, event, on_treatment and on_control, so each arm starts
    // wholly in its own at-risk state.
    ArmState control{0, 0, 0, 1};
    ArmState treatment{0, 0, 1, 0};
    double mean = 0.0;
    double variance = 0.0;
    const double q_ratio = q_c / q_t;
    std::size_t n = 0;
    for (std::size_t k = 0; k < periods; ++k) {
        const Transitions t = transitions_of(*this, k);
        // Has to come before the logarithms below, which need both event probabilities under 1.
        if (auto ok = check_sub_interval(t, k); !ok) return std::unexpected(std::move(ok.error()));
        const double w = period_weights[k];
        // Hazards of 0.5 and 0.25 give 2 whatever B is. With no treatment hazard this is not
        // finite, but it is used only when the treatment arm has events and nobody has switched,
        // which implies a positive one.
        const double period_theta = std::log1p(-t.control_event) / std::log1p(-t.treatment_event);
        // j restarts with each period while n runs on through the whole list x.
        for (unsigned j = 0; j < b; ++j, ++n) {
            const double at_risk_c = control.on_control + control.on_treatment;
            const double at_risk_t = treatment.on_control + treatment.on_treatment;
            // While neither arm has switched, each chain's events happen at
            // its own state's rate and the ratio of the arms' cumulative
            // hazards is the period's.
            const bool unswitched = control.on_treatment == 0 && treatment.on_control == 0;
            // The sub-interval's events, taken as the moves into the event
            // state rather than as a difference of event probabilities,
            // which loses its digits once nearly everyone has had the event.
            const double d_c = events_from(control, t);
            const double d_t = events_from(treatment, t);
            // The numbers at risk and the events above describe the start of the sub-interval, so
            // they must be taken before these lines overwrite the states.
            control = step(control, t, x[n]);
            treatment = step(treatment, t, x[n]);
            const double d = q_c * d_c + q_t * d_t;
            // An arm with nobody at risk, or a sub-interval with no events, adds no term and would
            // otherwise divide by zero. The states have already moved on, so skipping loses
            // nothing of the chain.
            if (at_risk_t <= 0 || at_risk_c <= 0 || d <= 0) continue;
            const double per_risk_c = 1 / at_risk_c;
            const double per_risk_t = 1 / at_risk_t;
            const double phi = q_ratio * at_risk_c * per_risk_t;
            // This is the treatment arm's share under the null; the control arm's is φ times it.
            // Equal arms with equal numbers at risk give φ = 1 and a half each.
            const double null_share = 1 / (1 + phi);
            // m − φ/(1 + φ): the expected share m of the sub-interval's events
            // on control, 1 when the treatment arm has none and 0 when the
            // control arm has none, less the share under the null. With θ
            // the ratio of the arms' cumulative hazards the difference is
            // φ(θ − 1)/((1 + θφ)(1 + φ)), which keeps its digits as θ nears 1.
            double excess = 0.0;
            if (d_t <= 0) {
                excess = null_share;
            } else if (d_c <= 0) {
                excess = -phi * null_share;
            } else {
                // Once anyone has switched, an arm has a mixture of rates, so θ comes from its
                // average event probability, events over the number at risk.
                const double theta =
                    unswitched ? period_theta
                               : std::log1p(-d_c * per_risk_c) / std::log1p(-d_t * per_risk_t);
                // With φ = 1 and θ = 2 this is 1 × 1 × 0.5 / 3 = 1/6, which is the expected
                // control share 2/3 less the null share 1/2.
                excess = phi * (theta - 1) * null_share / (1 + theta * phi);
            }
            mean += d * w * excess;
            // The weight enters squared here and once in the mean, so doubling all weights doubles
            // the mean, quadruples the variance and leaves mean/√variance unchanged. At φ = 1 the
            // factor is 1/4.
            variance += d * w * w * phi * null_share * null_share;
        }
    }
    // Taken from the final states, so it also counts events from sub-intervals that added no term
    // because the other arm was empty.
    const double expected = q_c * control.event + q_t * treatment.event;
    if (!(expected > 0)) {
        return std::unexpected(
            refused("hazard_control",
                    i18n::render("methods.survival.piecewise.refusal.hazard_control.no_events",
                                 "no events are expected in either arm over the study")));
    }
    // The sums and the expected events all scale with q_c and q_t together, so the division leaves
    // only their ratio.
    return MarkovOutcome{control.event, treatment.event, mean / expected, variance / expected};
}

}  // namespace sorvelt::survival::piecewise
