// The justification sentence of "survival-milestone": the participants, the
// scale of the test and the milestone, the hazard ratio with the two
// survivals when the result holds them, the power and level, and the
// scenario.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"
#include "methods/survival/milestone/milestone.hpp"
#include "methods/survival/nph/scenario.hpp"

namespace sorvelt::survival {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Anything but the four named ids, an unknown one included, reads as the difference. By the time a
// sentence is written the design has normally been through scale_from_id, which refuses unknown
// ids.
std::string scale_clause(std::string_view option) {
    if (option == "log") {
        return i18n::render("kernel.survival-milestone.clause.scale_log",
                            "the log of the Kaplan–Meier estimates");
    }
    if (option == "logit") {
        return i18n::render("kernel.survival-milestone.clause.scale_logit",
                            "the logit of the Kaplan–Meier estimates");
    }
    if (option == "cloglog") {
        return i18n::render("kernel.survival-milestone.clause.scale_cloglog",
                            "the complementary log-log of the Kaplan–Meier estimates");
    }
    if (option == "arcsine") {
        return i18n::render("kernel.survival-milestone.clause.scale_arcsine",
                            "the arcsine square root of the Kaplan–Meier estimates");
    }
    return i18n::render("kernel.survival-milestone.clause.scale_difference",
                        "the difference of the Kaplan–Meier estimates");
}

// Gives the two survivals in brackets, or an empty string unless both rows are present and hold a
// value; one survival alone would make no comparison. The row ids are those pushed by
// derived_extras.
std::string survivals_clause(const Reported& reported) {
    const AssumptionRow* control = reported.row("survival_control_at_milestone");
    const AssumptionRow* treatment = reported.row("survival_treatment_at_milestone");
    if (control == nullptr || treatment == nullptr || !control->value || !treatment->value)
        return {};
    // The leading space belongs to the clause, so the sentence closes up without a double space
    // when the clause is empty.
    return i18n::render("kernel.survival-milestone.clause.survivals",
                        " ({treatment} against {control} surviving)",
                        {{"treatment", Arg::num(*treatment->value)},
                         {"control", Arg::num(*control->value)}});
}

}  // namespace

// Optional parts are rendered first and then inserted as finished text, which lets a translation
// place them freely. The numbers come from the reported result and the canonical values; no power
// or survival is computed again here.
std::string Milestone::justification(const CanonicalSet& values, const DesignSize& size,
                                     const Reported& reported, double achieved) const {
    const auto recruited = size.recruited("participants_total");
    const std::string recruited_clause =
        sentence::recruited_under("kernel.survival-milestone", recruited);
    // The effect is stored as minus the log hazard ratio, so exp(-beta) recovers the ratio: 0.278
    // gives 0.757.
    const double beta = num_or_nan(values.nums, "log_hazard_reduction");
    // The n||s form picks the plural from the number. A missing analysed total prints as 0 rather
    // than stopping the sentence.
    return i18n::render(
        "kernel.survival-milestone.sentence",
        "A two-arm time-to-event trial requires {n} participant{n||s} in total{recruited} for the "
        "Wald test on {scale} at a milestone of {milestone} period{milestone||s} to detect a "
        "hazard ratio of "
        "{hr} where the effect is in force{survivals} with {power}% power at a {sided} "
        "significance level of {alpha}, {form}, Greenwood's variance allowing for the censoring "
        "(Klein et al. 2007; Yung & Zov 2020).",
        {{"n", Arg::integer(size.analysed("participants_total").value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"scale", Arg::from(scale_clause(reported.choice("transformation", "difference")))},
         {"milestone",
          Arg::from(reported.quote("milestone", num_or_nan(values.nums, "milestone")))},
         {"hr", Arg::from(reported.quote("hazard_ratio", std::exp(-beta)))},
         {"survivals", Arg::from(survivals_clause(reported))},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.survival-milestone", reported),
         sentence::alpha_arg(values),
         {"form", Arg::from(nph::form_clause(values, reported))}});
}

}  // namespace sorvelt::survival
