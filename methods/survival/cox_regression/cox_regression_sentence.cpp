// The justification sentence of "survival-cox-regression": the participants
// and the events among them, the effect per unit of the covariate in the
// spelling entered, the power and level, the covariate's spread and what
// the adjustment costs.

#include <cmath>
#include <limits>

#include "core/i18n/format_num.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"
#include "methods/survival/cox_regression/cox_regression.hpp"

namespace sorvelt::survival {
namespace {

using i18n::Arg;

// The coefficient always arrives on the log scale, so the hazard-ratio wording has to exponentiate
// it: 0.405465 reads as 1.5. With no recorded selection the hazard ratio is used, in line with the
// schema's default.
std::string effect_clause(const Reported& reported, double b) {
    if (reported.selection.variant("effect", "hazard_ratio") == "log_hazard_ratio") {
        return i18n::render("kernel.survival-cox-regression.clause.effect_log_hazard_ratio",
                            "a log hazard ratio of {b}",
                            {{"b", Arg::from(reported.quote("log_hazard_ratio", b))}});
    }
    return i18n::render("kernel.survival-cox-regression.clause.effect_hazard_ratio",
                        "a hazard ratio of {hr}",
                        {{"hr", Arg::from(reported.quote("hazard_ratio", std::exp(b)))}});
}

// Prefers the share as it was displayed, because σ cannot tell a share from its complement: an
// entered 0.8 has σ = 0.4, which converts back to 0.2.
std::string covariate_clause(const Reported& reported, double sd) {
    if (reported.selection.variant("covariate", "sd") == "binary") {
        std::string share;
        if (const auto shown = reported.display("covariate_share")) {
            share = std::string(*shown);
        } else {
            // A σ above 0.5 or a NaN fits no binary share; the fallback to NaN lets the clause
            // render instead of reading an empty optional.
            share = engine::format_num(cox_regression::binary_share(sd).value_or(
                std::numeric_limits<double>::quiet_NaN()));
        }
        return i18n::render("kernel.survival-cox-regression.clause.covariate_binary",
                            "a binary covariate with {share} of subjects in one group",
                            {{"share", Arg::from(share)}});
    }
    return i18n::render("kernel.survival-cox-regression.clause.covariate_sd",
                        "a standard deviation of {sd} for that covariate",
                        {{"sd", Arg::from(reported.quote("covariate_sd", sd))}});
}

// Both wordings open with their own comma, since the sentence places this clause directly after
// the covariate's. An R² of 0.2 is quoted with the multiplier 1.25; 0 and NaN take the second
// wording.
std::string adjustment_clause(const Reported& reported, double r2) {
    if (r2 > 0) {
        return i18n::render("kernel.survival-cox-regression.clause.adjustment",
                            ", and an R² of {r2} of that covariate on the others, which "
                            "multiplies the trial by {inflation}",
                            {{"r2", Arg::from(reported.quote("r_squared", r2))},
                             {"inflation", Arg::num(1 / (1 - r2))}});
    }
    return i18n::render("kernel.survival-cox-regression.clause.no_adjustment",
                        ", assuming the other covariates carry no information about it, which "
                        "is the optimistic assumption");
}

}  // namespace

// A sentence is produced even from incomplete values: a missing coefficient, σ or event rate
// becomes NaN rather than a failure.
std::string CoxRegression::justification(const CanonicalSet& values, const DesignSize& size,
                                         const Reported& reported, double achieved) const {
    const double b = reads::num_or_nan(values.nums, "log_hazard_ratio");
    const double sd = reads::num_or_nan(values.nums, "covariate_sd");
    const double p = reads::num_or_nan(values.nums, "event_rate");
    const auto r2_entry = values.nums.find("r_squared");
    // Absence of R² is read as no adjustment, not as NaN.
    const double r2 = r2_entry == values.nums.end() ? 0.0 : r2_entry->second;
    // With no analysed size the sentence speaks of 0 participants.
    const std::int64_t n = size.analysed("participants").value_or(0);
    // The recruited count appears only in its own clause; the events below are counted on the
    // analysed size.
    const auto recruited = size.recruited("participants");
    const std::string recruited_clause =
        sentence::recruited_under("kernel.survival-cox-regression", recruited);
    // The events are rounded up: 0.71 × 212 = 150.52 reads as 151. Taking off 1e-9 first keeps a
    // product that lands a rounding error above a whole number from gaining an event. {recruited}
    // follows the noun with no space, so its clause brings its own or is empty.
    return i18n::render(
        "kernel.survival-cox-regression.sentence",
        "A survival study analysed by Cox regression requires {n} participant{n||s}{recruited}, of "
        "whom about {events} are expected to have the event, to detect {effect} per unit of the "
        "covariate of interest with {power}% power at a {sided} significance level of {alpha}. "
        "The calculation assumes {covariate}{adjustment}. Only the proportion having the event "
        "enters the formula; when and how the rest are censored does not.",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited_clause)},
         {"events", Arg::num(std::ceil(p * static_cast<double>(n) - 1e-9))},
         {"effect", Arg::from(effect_clause(reported, b))},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"covariate", Arg::from(covariate_clause(reported, sd))},
         {"adjustment", Arg::from(adjustment_clause(reported, r2))}});
}

}  // namespace sorvelt::survival
