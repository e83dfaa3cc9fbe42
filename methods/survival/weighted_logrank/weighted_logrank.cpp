/*
 * Turns a request's values into a power figure for a two-arm trial with a delayed treatment
 * effect, and describes the method to the code that calls it. Power starts by reading one checked
 * Design, then takes the total sample size, and then splits by route. The formula route passes its
 * step checks before running the recursion, while the simulated route builds a trial from the same
 * Design and estimates how often its test rejects. User-correctable problems travel back as
 * ComputeError values, and an absent simulation object is thrown as a programming error. The
 * search and limit queries read the same route choice, so they have to agree with the Design about
 * its default.
 */
#include "methods/survival/weighted_logrank/weighted_logrank.hpp"

#include <cmath>

#include "core/base/programming_error.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/survival/simulated_trial_limit.hpp"
#include "methods/survival/two_arm_size.hpp"

namespace sorvelt::survival {
namespace {

// Estimates power as the share of simulated trials whose test rejects. The refusals run from
// cheapest to dearest: frame, trial construction, workload, and then the run itself.
std::expected<double, ComputeError> simulated_power(const weighted_logrank::Design& d, double n,
                                                    const PowerContext& ctx) {
    if (ctx.analysis.frame.kind != FrameKind::equality) {
        return std::unexpected(ComputeError::invalid_parameter(
            "route", i18n::render("kernel.survival-weighted-logrank.refusal.route.margin",
                                  "the simulated route runs the weighted log-rank test, which has "
                                  "no margin form")));
    }
    const auto trial = d.trial(n);
    if (!trial) return std::unexpected(trial.error());
    // A null simulation means the caller did not prepare the run, which no change of input can
    // cure, so it throws instead of returning a refusal.
    if (ctx.simulation == nullptr) {
        throw ProgrammingError(
            "survival-weighted-logrank: the simulated route needs the run's simulation");
    }
    const double alpha = ctx.analysis.alpha;
    // A two-sided test splits alpha between the tails: 0.05 puts 0.025 in the upper tail, a
    // critical value of about 1.96, where a one-sided test at 0.05 uses about 1.645.
    const double critical = dist::norm_upper_quantile(d.one_sided ? alpha : alpha / 2);
    const auto weight = sim::survival::Weight::fleming_harrington(d.rho, d.gamma);
    const sim::survival::SurvivalTrial& t = *trial;
    if (auto within = within_simulated_work("participants_total", t, *ctx.simulation); !within)
        return std::unexpected(std::move(within).error());
    const bool one_sided = d.one_sided;
    // The callback holds the trial by reference, which is sound because the trial outlives this
    // call to run; the callback must not be kept beyond it.
    const auto outcome = ctx.simulation->run([&t, weight, one_sided, critical](sim::Rng& rng) {
        return t.rejects(rng, weight, one_sided, critical);
    });
    if (!outcome) return std::unexpected(outcome.error());
    return outcome->estimate;
}

}  // namespace

std::string_view WeightedLogrank::id() const {
    return "survival-weighted-logrank";
}

MethodMeta WeightedLogrank::metadata() const {
    return MethodMeta{
        "survival-weighted-logrank",
        "M5",
        "Weighted log-rank test with a delayed treatment effect (Hasegawa)",
        "Sizes a two-arm time-to-event trial whose treatment takes time to work — exponential "
        "control survival, the treatment at the control hazard until a delayed-onset time and at "
        "a lower hazard after it — analysed by the weighted log-rank test with "
        "Fleming–Harrington G(ρ, γ) weights, which the log-rank is at ρ = γ = 0. Hasegawa's "
        "recursion after Lakatos, or the same trial simulated.",
        {"Fleming-Harrington", "Fleming–Harrington", "delayed onset", "delayed effect",
         "late separation", "cancer vaccine", "immunotherapy", "weighted logrank", "Hasegawa",
         "G(0,1)", "non-proportional hazards"},
        {"survival", "time-to-event", "log-rank", "non-proportional", "parallel"},
        Maturity::validated,
    };
}

std::span<const std::string_view> WeightedLogrank::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

// An absent route counts as the formula, as in design_from. An unknown route also gets the
// continuous search here and is refused later, when power reads the design.
SizeSearch WeightedLogrank::size_search(const IdMap<std::string>& choices) const {
    const auto route = choices.find("route");
    return route != choices.end() && route->second == "simulation" ? SizeSearch::monte_carlo
                                                                    : SizeSearch::continuous;
}

// Names the canonical effect that design_from reads. The hazard ratio after the delay is
// exp(−value), so about 0.693 means a ratio of 0.5, and a negative value means a higher treatment
// hazard.
std::string_view WeightedLogrank::effect_param() const {
    return "log_hazard_reduction";
}

std::optional<SizeNote> WeightedLogrank::size_limit(const PowerContext& ctx, std::string_view axis) const {
    return simulated_route_limit(ctx.choice("route", "formula"), axis, "participants_total",
                                 simulated_total_limit(full_budget(ctx)));
}

std::expected<double, ComputeError> WeightedLogrank::power(const PowerContext& ctx) const {
    const auto design = weighted_logrank::design_from(ctx.nums, ctx.choices);
    if (!design) return std::unexpected(design.error());
    const auto n = two_arm::participants_total_under("kernel.survival-weighted-logrank", ctx.sizes);
    if (!n) return std::unexpected(n.error());
    if (design->simulated) return simulated_power(*design, *n, ctx);
    // The step checks follow the simulated branch because they concern the recursion's discrete
    // steps, which simulated trials do not use.
    if (auto refusal = design->step_refusal()) return std::unexpected(std::move(*refusal));
    // A single power request may use up to max_steps; the tighter limit applies when the context
    // says the calculation is being repeated.
    if (ctx.repeated) {
        if (auto refusal = design->repeated_run_refusal())
            return std::unexpected(std::move(*refusal));
    }
    return design->formula_power(*n, ctx.analysis);
}

std::vector<Reference> WeightedLogrank::references() const {
    return {
        {"hasegawa2014",
         "Hasegawa T. Sample size determination for the weighted log-rank test with the "
         "Fleming-Harrington class of weights in cancer vaccine studies. Pharm Stat. "
         "2014;13(2):128-135."},
        {"pass878",
         "NCSS. PASS 2026 chapter 878, Weighted Logrank Tests with Fleming-Harrington Weights "
         "Allowing Delayed Onset (Hasegawa)."},
        {"lakatos1988",
         "Lakatos E. Sample sizes based on the log-rank statistic in complex clinical trials. "
         "Biometrics. 1988;44(1):229-241."},
        {"fleming1991",
         "Fleming TR, Harrington DP. Counting Processes and Survival Analysis. New York: Wiley; "
         "1991."},
    };
}

}  // namespace sorvelt::survival
