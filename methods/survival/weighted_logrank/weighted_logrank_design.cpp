// The delayed-effect design of "survival-weighted-logrank": its reading and
// checks, and Hasegawa's recursion after Lakatos.

#include <algorithm>
#include <cmath>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/weighted_logrank/weighted_logrank.hpp"

namespace sorvelt::survival::weighted_logrank {
namespace {

using i18n::Arg;
using inputs::refused;

// The returned view points into the map's own string or at the fallback, so it must not outlive
// either of them.
std::string_view choice_of(const IdMap<std::string>& choices, std::string_view id,
                           std::string_view fallback) {
    const auto it = choices.find(id);
    return it == choices.end() ? fallback : std::string_view(it->second);
}

}  // namespace

std::expected<double, ComputeError> need(const IdMap<double>& values, std::string_view name) {
    return inputs::required(values, name);
}

// Fills the design field by field and returns at the first failure, so moving a check changes
// which refusal a user sees when several inputs are wrong. The hazard limits per step are left to
// step_refusal, since they matter to the formula route alone.
std::expected<Design, ComputeError> design_from(const IdMap<double>& values,
                                                const IdMap<std::string>& choices) {
    Design d;
    const auto lambda = need(values, "hazard_control");
    if (!lambda) return std::unexpected(lambda.error());
    // isfinite turns away NaN and infinity, and infinity would pass the comparison by itself. A
    // zero hazard must also stop here, because recursion divides by it.
    if (!(std::isfinite(*lambda) && *lambda > 0)) {
        return std::unexpected(refused(
            "hazard_control", i18n::render("kernel.survival-weighted-logrank.refusal.hazard_control",
                                           "the control hazard must be positive")));
    }
    d.hazard_control = *lambda;
    const auto reduction = need(values, "log_hazard_reduction");
    if (!reduction) return std::unexpected(reduction.error());
    if (!std::isfinite(*reduction)) {
        return std::unexpected(
            refused("log_hazard_reduction",
                    i18n::render("kernel.survival-weighted-logrank.refusal.log_hazard_reduction",
                                 "the log hazard reduction must be a finite number")));
    }
    d.log_hazard_reduction = *reduction;
    // The three times are read in one pass and range-checked in the next, so a missing follow-up
    // is reported ahead of a negative delay. The pointers write straight into d, which must stay
    // in place while the loops run.
    const std::pair<std::string_view, double*> times[] = {
        {"delay", &d.delay}, {"accrual_duration", &d.accrual}, {"follow_up_duration", &d.follow_up}};
    for (const auto& [id, into] : times) {
        const auto t = need(values, id);
        if (!t) return std::unexpected(t.error());
        *into = *t;
    }
    for (const auto& [id, into] : times) {
        if (!(std::isfinite(*into) && *into >= 0)) {
            return std::unexpected(
                refused(id, i18n::render("kernel.survival-weighted-logrank.refusal.time.negative",
                                         "a time cannot be negative")));
        }
        // −0.0 is read as 0.
        *into = *into + 0.0;
    }
    // Either duration may be zero by itself: no accrual means everyone enters at once, and no
    // follow-up means analysis as entry closes. Both at zero would leave the recursion no time to
    // walk through.
    if (!(d.accrual + d.follow_up > 0)) {
        return std::unexpected(refused(
            "follow_up_duration",
            i18n::render("kernel.survival-weighted-logrank.refusal.follow_up_duration",
                         "the study needs some length: accrual plus follow-up must be positive")));
    }
    // Unlike the times, each exponent is read and checked before the next is looked at, so a
    // negative rho is reported ahead of a missing gamma.
    for (const auto& [id, into] :
         {std::pair<std::string_view, double*>{"fh_rho", &d.rho}, {"fh_gamma", &d.gamma}}) {
        const auto x = need(values, id);
        if (!x) return std::unexpected(x.error());
        if (!(std::isfinite(*x) && *x >= 0)) {
            return std::unexpected(
                refused(id, i18n::render("kernel.survival-weighted-logrank.refusal.exponent.negative",
                                         "a Fleming–Harrington exponent cannot be negative")));
        }
        *into = *x;
    }
    const auto intervals = need(values, "intervals_per_unit");
    if (!intervals) return std::unexpected(intervals.error());
    // The range check works on the converted integer, which is the count the recursion will use.
    d.intervals = saturate_cast<std::uint64_t>(*intervals);
    if (d.intervals < 1 || d.intervals > max_intervals) {
        return std::unexpected(refused(
            "intervals_per_unit", i18n::render("kernel.survival-weighted-logrank.refusal.intervals",
                                               "the sub-intervals per unit time must lie between 1 "
                                               "and 10000")));
    }
    // The limit is tested before the route is read, so it holds for simulated designs too. Accrual
    // 48 and follow-up 18 at 30 sub-intervals per unit take 66 × 30 = 1980 steps. A study of 2000
    // units at 10000 per unit would take 20 million and is refused on the sub-intervals, since a
    // coarser grid would fit.
    const std::uint64_t steps = d.steps();
    if (steps > max_steps) {
        const double length = d.accrual + d.follow_up;
        if (length > static_cast<double>(max_steps)) {
            // Too many steps even at one per unit time: the study's length
            // is at fault, not the sub-intervals.
            return std::unexpected(refused(
                d.longer_duration(),
                i18n::render("kernel.survival-weighted-logrank.refusal.length",
                             "a study of {length} time units is too long for this method, which "
                             "follows at most {max} of them; enter a shorter accrual or "
                             "follow-up",
                             {{"length", Arg::num(length)},
                              {"max", Arg::integer(static_cast<std::int64_t>(max_steps))}})));
        }
        return std::unexpected(
            refused("intervals_per_unit",
                    i18n::render(
                        "kernel.survival-weighted-logrank.refusal.intervals.steps",
                        "the recursion would take {steps} step{steps||s} over the study, more than "
                        "{max}; use fewer sub-intervals per unit time",
                        {{"steps", Arg::num(static_cast<double>(steps))},
                         {"max", Arg::num(static_cast<double>(max_steps))}})));
    }
    // The ratio is treatment to control, and this is the one numeric input that may be absent,
    // which means equal arms. A ratio of 2 gives the control arm 1 / (1 + 2), a third of the
    // participants.
    const auto ratio = values.find("allocation_ratio");
    d.allocation_ratio = ratio == values.end() ? 1.0 : ratio->second;
    if (!(std::isfinite(d.allocation_ratio) && d.allocation_ratio > 0)) {
        return std::unexpected(refused(
            "allocation_ratio", i18n::render("kernel.survival-weighted-logrank.refusal.allocation_ratio",
                                             "the allocation ratio must be positive")));
    }
    const std::string_view route = choice_of(choices, "route", "formula");
    if (route != "formula" && route != "simulation") {
        return std::unexpected(
            refused("route", i18n::render("kernel.survival-weighted-logrank.refusal.route.unknown",
                                          "`{other}` is not one of the routes",
                                          {{"other", Arg::from(route)}})));
    }
    d.simulated = route == "simulation";
    const auto one_sided = z_approx::one_sided(choice_of(choices, "tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    d.one_sided = *one_sided;
    return d;
}

// Works for one participant in all, with at-risk shares that start at p and 1 − p, so the result
// can be scaled to any sample size without another walk. psi multiplies the treatment hazard from
// the delay onward. Inputs are taken as already checked: lambda and b must be positive.
Moments recursion(std::uint64_t b, double lambda, double psi, double delay, double accrual,
                  double follow_up, double p, double rho, double gamma) {
    const double tau = accrual + follow_up;
    const double per = static_cast<double>(b);
    const auto steps = saturate_cast<std::uint64_t>(tau * per);
    if (steps == 0) return {};
    double s_control = 1;
    double s_treatment = 1;
    double at_risk_treatment = 1 - p;
    double at_risk_control = p;
    double numerator = 0;
    double variance = 0;
    double events = 0;
    for (std::uint64_t i = 0; i < steps; ++i) {
        // Time is taken afresh from the index, so rounding error does not build up over thousands
        // of steps. It marks the start of the sub-interval, and hazard and weight are held at
        // their values there.
        const double t = static_cast<double>(i) / per;
        // Pooled survival mixes the arms by their original shares and leaves out administrative
        // censoring, which affects who is at risk but not survival itself. At the first step it is
        // 1, so with a positive gamma the first weight is 0.
        const double pooled = (1 - p) * s_treatment + p * s_control;
        const double w = (rho == 0 ? 1.0 : std::pow(pooled, rho)) *
                         (gamma == 0 ? 1.0 : std::pow(1 - pooled, gamma));
        // The delay is compared with the start of the step, so a delay that falls inside a
        // sub-interval takes effect from the next one.
        const double h = t < delay ? lambda : psi * lambda;
        const double theta = h / lambda;
        const double d = (at_risk_treatment * h + at_risk_control * lambda) / per;
        // Once either arm is empty there is nothing to compare and phi would be zero or a division
        // by zero. Events in the remaining arm are still counted below.
        if (at_risk_treatment > 0 && at_risk_control > 0) {
            const double phi = at_risk_treatment / at_risk_control;
            // Adds the treatment arm's expected share of the events minus its share of those at
            // risk. Before the delay theta is 1 and the two cancel. With phi = 2 and theta = 0.5
            // they are 1/2 and 2/3, a difference of −1/6, and that negative sign marks a benefit.
            numerator += d * w * (theta * phi / (1 + theta * phi) - phi / (1 + phi));
            variance += d * w * w * phi / ((1 + phi) * (1 + phi));
        }
        events += d;
        // With uniform entry, nobody reaches the end of observation before follow_up has passed;
        // after that the share leaving per step grows as the remaining time shrinks. With tau 66,
        // follow-up 18 and b 30 it is about 1/1440 just after time 18 and reaches 1 in the last
        // step, where the floors below keep the at-risk shares from going negative.
        const double censored = t > follow_up ? 1 / ((tau - t) * per) : 0.0;
        // These updates come last because the step's events and weight must use the state at its
        // start. Survival falls by the hazard alone, while the at-risk shares also lose the
        // censored part.
        s_control *= std::max(1 - lambda / per, 0.0);
        s_treatment *= std::max(1 - h / per, 0.0);
        at_risk_treatment *= std::max(1 - h / per - censored, 0.0);
        at_risk_control *= std::max(1 - lambda / per - censored, 0.0);
    }
    // Variance stays zero when no step carried weight, for example a single step with a positive
    // gamma. The mean is then 0, which avoids a division by zero.
    return {variance > 0 ? numerator / std::sqrt(variance) : 0.0, events};
}

std::optional<ComputeError> Design::step_refusal() const {
    // The treatment's hazard after the delay counts only when the study
    // lasts beyond it.
    const double after_delay = std::exp(-log_hazard_reduction) * hazard_control;
    // A delay that reaches the end of the study leaves the treatment at the control hazard
    // throughout, so a steep later hazard must not cause a refusal.
    const double highest =
        delay < accrual + follow_up ? std::max(hazard_control, after_delay) : hazard_control;
    const double per = static_cast<double>(intervals);
    // Exactly 1 is allowed, as a step may use up the whole arm. A hazard of 2.5 at 2 sub-intervals
    // per unit gives 1.25 and is refused, with ceil(2.5) = 3 offered as the least that works.
    if (highest / per <= 1) return std::nullopt;
    // No number of sub-intervals the field admits is fine enough: the hazard
    // is what the user can change, the control arm's or the treatment's.
    if (std::ceil(highest) > static_cast<double>(max_intervals)) {
        // Blames the field behind the larger hazard, and the control hazard on a tie. If the delay
        // outlasts the study, that field can still be the effect, because after_delay is compared
        // here regardless of the delay.
        return refused(
            hazard_control >= after_delay ? "hazard_control" : "log_hazard_reduction",
            i18n::render("kernel.survival-weighted-logrank.refusal.hazard.too-high",
                         "a hazard of {hazard} per unit time is too high for the recursion even at "
                         "its finest step, 1/{max} of a time unit: one step would count more "
                         "events than there are participants at risk. Enter a smaller hazard, or "
                         "measure time in a shorter unit",
                         {{"hazard", Arg::num(highest)},
                          {"max", Arg::integer(static_cast<std::int64_t>(max_intervals))}}));
    }
    return refused("intervals_per_unit",
                   i18n::render("kernel.survival-weighted-logrank.refusal.intervals.hazard",
                                "a sub-interval of 1/{intervals} of a time unit is too long for a "
                                "hazard of {hazard} per unit: one step of the recursion would "
                                "count more events than there are participants at risk; use at "
                                "least {least} sub-interval{least||s} per unit time",
                                {{"intervals", Arg::num(per)},
                                 {"hazard", Arg::num(highest)},
                                 {"least", Arg::num(std::ceil(highest))}}));
}

// Forms the same product as recursion does for its loop bound, so the limits checked on a design
// describe the work that is really done. Change the two together.
std::uint64_t Design::steps() const {
    return saturate_cast<std::uint64_t>((accrual + follow_up) * static_cast<double>(intervals));
}

// A tie names the accrual, so equal durations give a stable answer.
const char* Design::longer_duration() const {
    return accrual >= follow_up ? "accrual_duration" : "follow_up_duration";
}

std::optional<ComputeError> Design::repeated_run_refusal() const {
    const double length = accrual + follow_up;
    const std::uint64_t run = steps();
    if (run <= max_repeated_steps) return std::nullopt;
    // Above this length even one sub-interval per unit is too many, so advice about sub-intervals
    // would be useless and the duration is named instead.
    if (length > static_cast<double>(max_repeated_steps)) {
        return refused(
            longer_duration(),
            i18n::render("kernel.survival-weighted-logrank.refusal.length.repeated",
                         "a search runs the recursion again at every value it tries, and a study "
                         "of {length} time units is too long for that: a search follows at most "
                         "{max} of them, at one sub-interval per unit time. Enter a shorter "
                         "accrual or follow-up, or ask for the power at a given size",
                         {{"length", Arg::num(length)},
                          {"max", Arg::integer(static_cast<std::int64_t>(max_repeated_steps))}}));
    }
    // The length is at most max_repeated_steps here, so the suggestion is at least 1. For 66 time
    // units, 250000 / 66 rounds down to 3787, which takes 249942 steps, while 3788 would take
    // 250008.
    const double fit = std::floor(static_cast<double>(max_repeated_steps) / length);
    return refused(
        "intervals_per_unit",
        i18n::render("kernel.survival-weighted-logrank.refusal.intervals.repeated",
                     "a search runs the recursion again at every value it tries, and at {steps} "
                     "steps over the study one run is more than the {max} a search admits; use at "
                     "most {fit} sub-interval{fit||s} per unit time over this study's {length} "
                     "time units, or ask for the power at a given size",
                     {{"steps", Arg::num(static_cast<double>(run))},
                      {"max", Arg::integer(static_cast<std::int64_t>(max_repeated_steps))},
                      {"fit", Arg::num(fit)},
                      {"length", Arg::num(length)}}));
}

// The recursion does not depend on the number of participants, so its mean for one participant is
// multiplied by √N: four times as many participants double the shift. The ratio becomes the
// control share 1 / (1 + ratio), and the log reduction becomes the hazard ratio exp(−reduction).
double Design::formula_power(double participants, const Analysis& analysis) const {
    const Moments m = recursion(intervals, hazard_control, std::exp(-log_hazard_reduction), delay,
                                accrual, follow_up, 1 / (1 + allocation_ratio), rho, gamma);
    return z_approx::two_se_frame_power([](double) { return 1.0; }, one_sided, analysis,
                                        m.mean * std::sqrt(participants), 1.0, 0.0);
}

// Builds the simulated counterpart of the recursion's design from the same hazards, delay, accrual
// and follow-up. Failures from the simulation types are passed on unchanged, and t is filled once
// every part has been built.
std::expected<sim::survival::SurvivalTrial, ComputeError> Design::trial(double participants) const {
    using sim::survival::PiecewiseHazard;
    const double psi = std::exp(-log_hazard_reduction);
    sim::survival::SurvivalTrial t;
    auto control = PiecewiseHazard::constant(hazard_control);
    if (!control) return std::unexpected(control.error());
    const double cut[] = {delay};
    const double hazards[] = {hazard_control, psi * hazard_control};
    // With no delay there is no first piece, so a single constant hazard replaces a cut at time
    // zero.
    auto treatment = delay > 0 ? PiecewiseHazard::make(cut, hazards)
                               : PiecewiseHazard::constant(psi * hazard_control);
    if (!treatment) return std::unexpected(treatment.error());
    // Both arms get a zero loss hazard, so participants leave observation without an event through
    // the end of the study, as in the recursion.
    auto no_loss = PiecewiseHazard::constant(0);
    if (!no_loss) return std::unexpected(no_loss.error());
    auto accrual_law = sim::survival::Accrual::uniform(accrual);
    if (!accrual_law) return std::unexpected(accrual_law.error());
    // The control arm rounded, the treatment arm the rest of the rounded
    // total; arm_sizes bounds the trial.
    const double n_control = std::round(participants / (1 + allocation_ratio));
    const auto arms = sim::survival::SurvivalTrial::arm_sizes(
        "participants_total", n_control, std::max(std::round(participants) - n_control, 0.0));
    if (!arms) return std::unexpected(arms.error());
    t.control = std::move(*control);
    t.treatment = std::move(*treatment);
    // The order matters: the control arm copies the zero-loss law before the next line moves from
    // it.
    t.loss_control = *no_loss;
    t.loss_treatment = std::move(*no_loss);
    t.accrual = *accrual_law;
    t.follow_up = follow_up;
    t.n_control = arms->control;
    t.n_treatment = arms->treatment;
    return t;
}

}  // namespace sorvelt::survival::weighted_logrank
