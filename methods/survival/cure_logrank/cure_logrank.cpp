/*
 * Computes the power of a two-arm log-rank test when part of each arm is cured, and describes the
 * method to its callers. power() builds a Design from the context's values and choices, checks the
 * sizes, then hands over to formula_power, which works from two integrals, or to simulated_power,
 * which runs a drawn trial repeatedly and returns the run's estimate. Bad input comes back as a
 * ComputeError, while a missing simulation throws. size_search and size_limit read the same route
 * choice, and both take an absent one as the formula.
 */
#include "methods/survival/cure_logrank/cure_logrank.hpp"

#include <cmath>

#include "core/base/programming_error.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/simulated_trial_limit.hpp"
#include "methods/survival/two_arm_size.hpp"

namespace sorvelt::survival {
namespace cure_logrank {

// With a control cure fraction of 0.1 and equal allocation, S = 0.9 · 0.5 · 0.5 = 0.225. A control
// cure fraction of 1, or a share of 0 or 1, makes S zero and so ends in the zero return.
double formula_power(const Design& design, Mode mode, double n, double follow_up,
                     const Analysis& analysis) {
    const auto [i1, i2] = design.integrals(mode, follow_up);
    const double p = design.treatment_share;
    const double s = (1 - design.cure_control) * p * (1 - p);
    const double sigma = std::sqrt(i1 * s);
    // The negated comparison also catches NaN, which the square root of a negative product yields.
    if (!(sigma > 0)) return 0;
    const double se = sigma / std::sqrt(n);
    // The lambda ignores its argument, so one fixed standard error applies whatever value it is
    // called with.
    return z_approx::two_se_frame_power([se](double) { return se; }, design.one_sided, analysis,
                                        i2 * s, se, 0);
}

}  // namespace cure_logrank

namespace {

using inputs::refused;

// Takes a design and sizes that power() has already checked. A margin frame is refused before the
// trial is built, because the test drawn here has no margin to shift.
std::expected<double, ComputeError> simulated_power(const cure_logrank::Design& d, double n,
                                                    double follow_up, const PowerContext& ctx) {
    if (ctx.analysis.frame.kind != FrameKind::equality) {
        return std::unexpected(refused(
            "route", i18n::render("kernel.survival-cure-logrank.refusal.route.margin",
                                  "the simulated route runs the log-rank test, which has no "
                                  "margin form")));
    }
    const auto trial = d.trial(n, follow_up);
    if (!trial) return std::unexpected(trial.error());
    if (ctx.simulation == nullptr) {
        throw ProgrammingError(
            "survival-cure-logrank: the simulated route needs the run's simulation");
    }
    const double alpha = ctx.analysis.alpha;
    // A two-sided test at 0.05 puts 0.025 in the upper tail, giving about 1.96; a one-sided test
    // at 0.05 gives about 1.645. The same sidedness must reach rejects() below.
    const double critical = dist::norm_upper_quantile(d.one_sided ? alpha : alpha / 2);
    const sim::survival::SurvivalTrial& t = *trial;
    // Checked before the run, so a trial over the work limit returns its error without a single
    // draw.
    if (auto within = within_simulated_work("participants_total", t, *ctx.simulation); !within)
        return std::unexpected(std::move(within).error());
    const bool one_sided = d.one_sided;
    // The lambda holds t by reference, which is valid because trial outlives the run.
    const auto outcome = ctx.simulation->run([&t, one_sided, critical](sim::Rng& rng) {
        return t.rejects(rng, sim::survival::Weight::logrank(), one_sided, critical);
    });
    if (!outcome) return std::unexpected(outcome.error());
    return outcome->estimate;
}

}  // namespace

std::string_view CureLogrank::id() const {
    return "survival-cure-logrank";
}

MethodMeta CureLogrank::metadata() const {
    return MethodMeta{
        "survival-cure-logrank",
        "M5",
        "Log-rank test under a cure model (Vazu, Vodir & Lu)",
        "Sizes a two-arm time-to-event trial in which a fraction of each arm is cured — "
        "long-term survivors who never have the event — for the log-rank test under the "
        "proportional hazards cure model: the treatment may raise the cured fraction, lower the "
        "hazard of those not cured, or both. Uniform, increasing or decreasing entry over the "
        "accrual period and a follow-up period; a formula route and a simulated one.",
        {"cure model", "mixture cure", "cure fraction", "cure rate", "long-term survivors",
         "plateau", "Vazu Vodir Lu", "PH cure model", "non-proportional hazards"},
        {"survival", "time-to-event", "log-rank", "non-proportional", "parallel", "simulation"},
        Maturity::validated,
    };
}

std::span<const std::string_view> CureLogrank::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

// The route decides the search: simulated power carries sampling noise, whereas the formula gives
// the same answer for the same input.
SizeSearch CureLogrank::size_search(const IdMap<std::string>& choices) const {
    const auto route = choices.find("route");
    return route != choices.end() && route->second == "simulation" ? SizeSearch::monte_carlo
                                                                    : SizeSearch::continuous;
}

std::string_view CureLogrank::effect_param() const {
    return "log_hazard_reduction";
}

std::optional<SizeNote> CureLogrank::size_limit(const PowerContext& ctx, std::string_view axis) const {
    return simulated_route_limit(ctx.choice("route", "formula"), axis, "participants_total",
                                 simulated_total_limit(full_budget(ctx)));
}

std::expected<double, ComputeError> CureLogrank::power(const PowerContext& ctx) const {
    const auto design = cure_logrank::design_from(ctx.nums, ctx.choices);
    if (!design) return std::unexpected(design.error());
    const auto n = two_arm::participants_total_under("kernel.survival-cure-logrank", ctx.sizes);
    if (!n) return std::unexpected(n.error());
    const auto follow_up = inputs::required(ctx.sizes, "follow_up_duration");
    if (!follow_up) return std::unexpected(follow_up.error());
    // Zero follow-up passes this check; NaN does not.
    if (!(*follow_up >= 0)) {
        return std::unexpected(refused(
            "follow_up_duration",
            i18n::render("kernel.survival-cure-logrank.refusal.follow_up_duration.negative",
                         "the follow-up cannot be negative")));
    }
    // Accrual 3 with follow-up 0 gives a study of length 3 and passes, while 0 with 0 is refused.
    if (!(design->accrual + *follow_up > 0)) {
        return std::unexpected(refused(
            "follow_up_duration",
            i18n::render("kernel.survival-cure-logrank.refusal.follow_up_duration.length",
                         "the study needs some length: accrual plus follow-up must be positive")));
    }
    // Both routes come after the checks above, so neither repeats them.
    if (design->simulated) return simulated_power(*design, *n, *follow_up, ctx);
    return cure_logrank::formula_power(*design, cure_logrank::Mode::planned, *n, *follow_up,
                                       ctx.analysis);
}

std::vector<Reference> CureLogrank::references() const {
    return {
        {"vazu2012",
         "Vazu S, Vodir J, Lu W. Sample size calculation for the proportional hazards cure "
         "model. Stat Med. 2012;31(29):3959-3971."},
        {"cai2014",
         "Cai C, Vazu S, Lu W, Vodir J. NPHMC: an R-package for estimating sample size of "
         "proportional hazards mixture cure model. Comput Methods Programs Biomed. "
         "2014;113(1):290-300."},
    };
}

}  // namespace sorvelt::survival
