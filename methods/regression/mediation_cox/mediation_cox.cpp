/*
 * Computes the power of a Wald test on a mediator's coefficient in a Cox model, along with a few
 * figures reported beside it. The power calculation reads its inputs one at a time, stops at the
 * first refusal, and turns them into one expected statistic that wald_power converts to a
 * probability. The derived rows repeat the range tests on the inputs they use, but answer a bad
 * value with no rows instead of an error. Nothing is stored between calls, so both paths depend on
 * using the same input names, defaults and range helpers.
 */
#include "methods/regression/mediation_cox/mediation_cox.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/regression/finite_rows.hpp"
#include "methods/regression/identities.hpp"
#include "methods/regression/missing_participants.hpp"
#include "methods/regression/positive_finite.hpp"
#include "methods/regression/wald_power.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::regression {
namespace {

using i18n::Arg;
using inputs::refused;
using mediation_cox::size_axis;

// Both ends are excluded because P(1 − P) is 0 there, which would make the expected statistic 0
// whatever the coefficient. A NaN fails both comparisons.
bool inside_unit(double p) {
    return p > 0 && p < 1;
}

// (0, 1], written so that a value that is not a number fails.
bool uncensored_probability(double psi) {
    // 1 is allowed: every subject then has an event and Nψ is simply N. 0 is not, since without
    // events there is no information.
    return psi > 0 && psi <= 1;
}

// The mediator's variance: P(1 − P) for a binary mediator, σ_M² for a
// continuous one, each reading only its own input.
std::expected<double, ComputeError> mediator_variance(const PowerContext& ctx) {
    // The default here must match the one in derived_extras, or the variance row would disagree
    // with the power.
    const std::string_view mediator = ctx.choice("mediator", "continuous");
    if (mediator == "binary") {
        const double p = reads::num_or(ctx.nums, "mediator_probability", 0.5);
        if (!inside_unit(p)) {
            return std::unexpected(
                refused("mediator_probability",
                        i18n::render("kernel.regression-mediation-cox.refusal.mediator_probability",
                                     "P(M = 1) must lie strictly between 0 and 1")));
        }
        // P = 0.2 gives 0.16; the largest value, 0.25, comes at the default P = 0.5.
        return p * (1 - p);
    }
    if (mediator == "continuous") {
        // With the default of 1 the variance is 1, so the coefficient reads as the log hazard
        // ratio per standard deviation of the mediator.
        const double sd = reads::num_or(ctx.nums, "mediator_sd", 1);
        if (!positive_finite(sd)) {
            return std::unexpected(
                refused("mediator_sd", i18n::render("kernel.regression-mediation-cox.refusal."
                                                    "mediator_sd",
                                                    "the mediator's standard deviation must be "
                                                    "positive")));
        }
        return sd * sd;
    }
    // Any other choice is refused by name, not treated as continuous.
    return std::unexpected(
        refused("mediator", i18n::render("kernel.regression-mediation-cox.refusal.mediator",
                                         "`{other}` is not one of the mediator types",
                                         {{"other", Arg::from(std::string(mediator))}})));
}

}  // namespace

// metadata reads the same constant, so the two identifiers cannot drift apart.
std::string_view MediationCox::id() const {
    return identity::mediation_cox.method_id;
}

MethodMeta MediationCox::metadata() const {
    return MethodMeta{
        std::string(identity::mediation_cox.method_id),
        "M7",
        "Mediation effect in Cox regression",
        "Sizes a survival study to test whether a mediator carries the effect of an exposure on "
        "the hazard — Vittinghoff, Sen and McCulloch's test of the mediator's coefficient in the "
        "Cox model with exposure and mediator, from the mediator's spread, its correlation with "
        "the exposure and the proportion of subjects with an event (PASS 825).",
        {"mediation", "indirect effect", "mediator", "Cox regression", "Vittinghoff", "survival",
         "causal pathway"},
        {"regression", "survival", "single-group"},
        Maturity::validated,
    };
}

std::span<const std::string_view> MediationCox::admitted_modifiers() const {
    return identity::mediation_cox.admitted_modifiers;
}

std::string_view MediationCox::effect_param() const {
    return identity::mediation_cox.effect_param;
}

// The order of the checks decides which refusal a caller sees when several inputs are bad.
std::expected<double, ComputeError> MediationCox::power(const PowerContext& ctx) const {
    const auto beta = inputs::required(ctx.nums, "mediator_coefficient");
    if (!beta) return beta;
    const auto rho = inputs::required(ctx.nums, "correlation_x_m");
    if (!rho) return rho;
    // Written as a negated comparison so that a NaN is refused too. At ±1 the factor 1 − ρ² would
    // be 0, leaving the mediator no variation of its own.
    if (!(std::abs(*rho) < 1)) {
        return std::unexpected(refused(
            "correlation_x_m",
            i18n::render("kernel.regression-mediation-cox.refusal.correlation_x_m",
                         "the exposure–mediator correlation must lie strictly between −1 and 1")));
    }
    const auto variance = mediator_variance(ctx);
    if (!variance) return variance;
    const auto psi = inputs::required(ctx.nums, "probability_uncensored");
    if (!psi) return psi;
    if (!uncensored_probability(*psi)) {
        return std::unexpected(
            refused("probability_uncensored",
                    i18n::render("kernel.regression-mediation-cox.refusal.probability_uncensored",
                                 "the probability of being uncensored must lie in (0, 1]")));
    }
    const auto n = ctx.sizes.find(size_axis);
    if (n == ctx.sizes.end()) return std::unexpected(missing_participants());
    // A fractional size is accepted and used as it stands, without rounding.
    if (!(n->second >= 2)) {
        return std::unexpected(
            refused(size_axis, i18n::render("kernel.regression-mediation-cox.refusal.participants",
                                            "at least two subjects are needed")));
    }
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // With β = 0.5, N = 100, ψ = 0.5, variance 1 and ρ = 0.6, the root is √(100·0.5·1·0.64) = √32
    // ≈ 5.66 and the shift about 2.83. The shift keeps the sign of β, while the sign of ρ has no
    // effect because it is squared.
    const double shift = *beta * std::sqrt(n->second * *psi * *variance * (1 - *rho * *rho));
    return wald_power(*one_sided, shift, 1, ctx.analysis.alpha);
}

std::vector<DerivedExtra> MediationCox::derived_extras(const Values& values,
                                                       const IdMap<double>& sizes) const {
    const auto beta = values.num("mediator_coefficient");
    const auto psi = values.num("probability_uncensored");
    const auto size = sizes.find(size_axis);
    // The correlation and the mediator's spread are not looked at here, so rows can be returned
    // for inputs that power refuses.
    if (!beta || !psi || !uncensored_probability(*psi) || size == sizes.end() ||
        !(size->second >= 2))
        return {};
    // The event count uses the size rounded up to whole subjects, unlike power: N = 100.4 with ψ =
    // 0.5 gives 101·0.5 = 50.5 events.
    std::vector<DerivedExtra> rows = finite_rows({
        {"expected_events",
         i18n::render("kernel.regression-mediation-cox.derived.expected_events",
                      "Expected number of events, Nψ"),
         arm_counts::whole_count(size->second) * *psi},
        {"mediator_hazard_ratio",
         i18n::render("kernel.regression-mediation-cox.derived.mediator_hazard_ratio",
                      "Hazard ratio per unit of the mediator, exp(β_M)"),
         std::exp(*beta)},
    });
    const auto p = values.num("mediator_probability");
    // No 0.5 is filled in here: without a stated probability the row is omitted. It can be added
    // after finite_rows because a probability inside (0, 1) gives a finite product.
    if (values.choice("mediator", "continuous") == "binary" && p && inside_unit(*p)) {
        rows.push_back({"mediator_variance",
                        i18n::render("kernel.regression-mediation-cox.derived.mediator_variance",
                                     "Variance of the binary mediator, P(1 − P)"),
                        *p * (1 - *p)});
    }
    return rows;
}

std::vector<Reference> MediationCox::references() const {
    return {
        {"pass825",
         "NCSS. PASS 2026 Sample Size Software, chapter 825: Tests of Mediation Effect in Cox "
         "Regression."},
        {"vittinghoff2009",
         "Vittinghoff E, Sen S, McCulloch CE. Sample size calculations for evaluating mediation. "
         "Stat Med. 2009;28(4):541-557."},
    };
}

}  // namespace sorvelt::regression
