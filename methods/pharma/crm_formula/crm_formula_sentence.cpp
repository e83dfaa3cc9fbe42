// The justification sentence of "pharma-dose-escalation-crm-formula".

#include "core/i18n/render.hpp"
#include "methods/pharma/crm_formula/crm_formula.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {

// Writes the sentence by preparing two optional pieces, the recruitment clause and the word for
// the correction, and then rendering the whole template around them. Each text is looked up by a
// key with its English wording beside it, so the placeholders in both must stay the same.
std::string CrmFormula::justification(const CanonicalSet& values, const DesignSize& size,
                                      const Reported& reported, double achieved) const {
    using i18n::Arg;
    using reads::num_or_nan;
    const auto quoted = [&](std::string_view id) {
        return Arg::from(reported.quote(id, num_or_nan(values.nums, id)));
    };
    // The clause brings its own leading space because the template puts it straight after
    // "patients": 33 analysed and 37 recruited read "33 patients (37 enrolled after dropout
    // inflation)", and an empty clause leaves no double space.
    const auto recruited = size.recruited("participants");
    const std::string recruited_clause =
        recruited ? i18n::render("kernel.pharma-dose-escalation-crm-formula.clause.recruited",
                                 " ({r} enrolled after dropout inflation)",
                                 {{"r", Arg::integer(*recruited)}})
                  : std::string();
    // Only "without" selects the uncorrected wording; an absent choice reads as "with", as the
    // calculation also takes it.
    const std::string correction =
        reported.choice("continuity_correction", "with") == "without"
            ? i18n::render("kernel.pharma-dose-escalation-crm-formula.clause.uncorrected",
                           "without")
            : i18n::render("kernel.pharma-dose-escalation-crm-formula.clause.corrected", "with");
    // The count is the analysed size, not the recruited one, and is written as 0 when there is
    // none. No entry here is spelled "power": power_arg supplies it from the achieved accuracy,
    // 0.60137 being shown as 60.1.
    return i18n::render(
        "kernel.pharma-dose-escalation-crm-formula.sentence",
        "A continual reassessment method with {n} patient{n||s}{recruited} selects the maximum "
        "tolerated dose among {k} dose level{k||s} with an estimated probability of {power}% (its "
        "accuracy) when the target DLT probability is {t} and the odds of toxicity rise by a "
        "factor of {or} from each dose to the next, by Cheung's (2013) closed-form approximation "
        "{correction} continuity correction, as PASS computes it.",
        {{"n", Arg::integer(size.analysed("participants").value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"k", quoted("doses")},
         sentence::power_arg(achieved),
         {"t", quoted("target_toxicity")},
         {"or", quoted("odds_ratio")},
         {"correction", Arg::from(correction)}});
}

}  // namespace sorvelt::pharma
