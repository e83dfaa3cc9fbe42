// The justification sentence of "survival-rmst": the participants, the
// horizon, the contrast with its value when the result holds it, the hazard
// ratio where the effect is in force, the power and level, and the scenario.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"
#include "methods/survival/nph/scenario.hpp"
#include "methods/survival/rmst/rmst.hpp"

namespace sorvelt::survival {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// An absent row is an ordinary case, since derived_extras gives none for a refused design; the
// caller then picks wording without a number.
std::optional<double> row_value(const Reported& reported, std::string_view id) {
    const AssumptionRow* row = reported.row(id);
    if (row == nullptr) return std::nullopt;
    return row->value;
}

// Each scale has two wordings, one with the value and one without, so a missing row never leaves a
// gap in the sentence. The ids must match the ones derived_extras pushes.
std::string effect_clause(const Reported& reported) {
    if (reported.choice("scale", "difference") == "ratio") {
        if (const auto ratio = row_value(reported, "rmst_ratio")) {
            return i18n::render("kernel.survival-rmst.clause.effect_ratio_value",
                                "a ratio of restricted mean survival times of {ratio}",
                                {{"ratio", Arg::num(*ratio)}});
        }
        return i18n::render("kernel.survival-rmst.clause.effect_ratio",
                            "a ratio of restricted mean survival times");
    }
    if (const auto difference = row_value(reported, "rmst_difference")) {
        return i18n::render(
            "kernel.survival-rmst.clause.effect_difference_value",
            "a difference in restricted mean survival time of {difference} period{difference||s}",
            {{"difference", Arg::num(*difference)}});
    }
    return i18n::render("kernel.survival-rmst.clause.effect_difference",
                        "a difference in restricted mean survival time");
}

}  // namespace

std::string Rmst::justification(const CanonicalSet& values, const DesignSize& size,
                                const Reported& reported, double achieved) const {
    // With no recruited size the clause comes out empty and the sentence runs straight on from "in
    // total"; with 480 recruited it adds that figure in brackets.
    const auto recruited = size.recruited("participants_total");
    const std::string recruited_clause =
        sentence::recruited_under("kernel.survival-rmst", recruited);
    // A missing effect becomes NaN and carries through the exponential below instead of stopping
    // the sentence.
    const double beta = num_or_nan(values.nums, "log_hazard_reduction");
    // Values are passed by name because a translation may place them in another order. The horizon
    // and hazard ratio are quoted as reported where there is such a row; otherwise the canonical
    // value is used, so a log hazard reduction of 0.342 still reads as 0.71. An absent analysed
    // size prints as 0.
    return i18n::render(
        "kernel.survival-rmst.sentence",
        "A two-arm time-to-event trial requires {n} participant{n||s} in total{recruited} for the "
        "test of the restricted mean survival time to a horizon of {horizon} period{horizon||s} to "
        "detect "
        "{effect} (hazard ratio {hr} where the effect is in force) with {power}% power at a "
        "{sided} significance level of {alpha}, {form}, the Kaplan–Meier estimate's large-sample "
        "variance allowing for the censoring (Royston & Parmar 2013; Yung & Zov 2020).",
        {{"n", Arg::integer(size.analysed("participants_total").value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"horizon", Arg::from(reported.quote("horizon", num_or_nan(values.nums, "horizon")))},
         {"effect", Arg::from(effect_clause(reported))},
         {"hr", Arg::from(reported.quote("hazard_ratio", std::exp(-beta)))},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.survival-rmst", reported),
         sentence::alpha_arg(values),
         {"form", Arg::from(nph::form_clause(values, reported))}});
}

}  // namespace sorvelt::survival
