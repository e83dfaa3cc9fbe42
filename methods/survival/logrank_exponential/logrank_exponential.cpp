/*
 * Describes the log-rank design to its callers and computes its power by a formula or by
 * simulation. The power call reads the trial, then the tails, then the route, and returns the
 * first error it meets. The same "route" choice also selects the kind of size search and is handed
 * to the size limit, so these places must agree on its spellings and on the formula as the
 * default.
 */
#include "methods/survival/logrank_exponential/logrank_exponential.hpp"

#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/logrank_exponential/logrank_exponential_power.hpp"
#include "methods/survival/simulated_trial_limit.hpp"

namespace sorvelt::survival {

std::string_view LogrankExponential::id() const {
    return "survival-logrank-exponential";
}

MethodMeta LogrankExponential::metadata() const {
    // The first entry repeats the string that id() returns; change the two together.
    return MethodMeta{
        "survival-logrank-exponential",
        "M5",
        "Log-rank test, exponential survival (Lachin & Foulkes)",
        "Sizes a two-arm survival trial on the difference of two constant hazard rates, with an "
        "accrual period, a follow-up period, non-uniform entry and losses to follow-up. Hazards, "
        "medians or survival proportions may be entered; the sentence quotes the hazard ratio. A "
        "route choice runs the log-rank test by simulation on the same design instead of the "
        "formula, with the power's Monte Carlo standard error beside it.",
        {"log-rank", "logrank", "survival", "time to event", "hazard ratio", "median survival",
         "exponential", "Lachin", "accrual", "simulation", "Monte Carlo"},
        {"survival", "time-to-event", "parallel"},
        Maturity::validated,
    };
}

std::span<const std::string_view> LogrankExponential::admitted_modifiers() const {
    return admitted::parallel_single_analysis;
}

SizeSearch LogrankExponential::size_search(const IdMap<std::string>& choices) const {
    const auto route = choices.find("route");
    // An absent choice counts as the formula, as it does in power. An unknown route also gets the
    // continuous search here, and it is power that refuses it.
    return route != choices.end() && route->second == "simulation" ? SizeSearch::monte_carlo
                                                                    : SizeSearch::continuous;
}

// The canonical effect is the control hazard minus the treatment hazard: 0.3 against 0.2 gives
// 0.1, and 1 against 2 gives −1.
std::string_view LogrankExponential::effect_param() const {
    return "hazard_difference";
}

std::optional<SizeNote> LogrankExponential::size_limit(const PowerContext& ctx, std::string_view axis) const {
    // The per-arm limit is worked out from the allocation ratio and the full budget whatever the
    // route; the route and the axis go along with it, so that the helper can tell whether it
    // applies.
    return simulated_route_limit(
        ctx.choice("route", "formula"), axis, "participants_per_arm",
        simulated_per_arm_limit(reads::allocation_ratio(ctx.nums), full_budget(ctx)));
}

std::expected<double, ComputeError> LogrankExponential::power(const PowerContext& ctx) const {
    const auto trial = logrank_exponential::read_trial(ctx);
    if (!trial) return std::unexpected(trial.error());
    // The tails are checked before the route is looked at, so an unknown tails choice is reported
    // even when the route is unknown too.
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    const std::string_view route = ctx.choice("route", "formula");
    if (route == "formula") {
        // The variance choice is read on this branch only, with the form that uses each arm's own
        // losses as its default.
        return logrank_exponential::formula_power(
            *trial, ctx.choice("variance", "conditional_own_losses"), *one_sided, ctx.analysis);
    }
    // The simulation receives the whole context besides the trial and the tails.
    if (route == "simulation") return logrank_exponential::simulated_power(*trial, *one_sided, ctx);
    // Any other spelling ends as an error on "route" that quotes it, rather than falling back to
    // the formula.
    return std::unexpected(ComputeError::invalid_parameter(
        "route", i18n::render("kernel.survival-logrank-exponential.refusal.route.unknown",
                              "`{other}` is not one of the routes",
                              {{"other", i18n::Arg::from(route)}})));
}

std::vector<Reference> LogrankExponential::references() const {
    return {
        {"lachin1986",
         "Lachin JM, Foulkes MA. Evaluation of sample size and power for analyses of survival "
         "with allowance for nonuniform patient entry, losses to follow-up, noncompliance, and "
         "stratification. Biometrics. 1986;42(3):507-519."},
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §7.2, Equations 7.3-7.9."},
        {"pass705",
         "NCSS. PASS Sample Size Software documentation, chapter 705: Logrank Tests with "
         "Proportional Hazards (Lachin and Foulkes); chapter 707: Tests for the Difference of "
         "Two Hazard Rates Assuming an Exponential Model. Kaysville, UT: NCSS, LLC."},
    };
}

}  // namespace sorvelt::survival
