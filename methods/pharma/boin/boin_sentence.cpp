// The justification sentence of "pharma-dose-escalation-boin", quoting the
// boundaries, the true MTD and the 3+3 benchmark from the result's rows.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/pharma/boin/boin.hpp"
#include "methods/pharma/dose_finding_scenario.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {
namespace {

using i18n::Arg;

// Returns an empty string when the 3+3 row is absent or has no value, so that the main sentence
// ends cleanly without the comparison. The text starts with a space because the main template
// places it directly after its full stop.
std::string benchmark(const Reported& reported) {
    const AssumptionRow* ster = reported.row("ster_correct_selection");
    if (ster == nullptr || !ster->value) return {};
    // The row holds a fraction and the sentence a percentage, hence the factor 100: 0.524 reads as
    // 52.4%.
    return i18n::render(
        "kernel.pharma-dose-escalation-boin.clause.benchmark",
        " A 3+3 design with de-escalation at the same doses would declare it with probability "
        "{ster}% and treat {patients} patient{patients||s} on average (Dod & Shih 2001; Ruda, "
        "Vodi, Vazu & "
        "Zodovazozo 2017, §11.6).",
        {{"ster", Arg::fixed(100 * *ster->value, 1)},
         {"patients",
          Arg::fixed(dose_finding::reported_value(reported, "ster_expected_patients"), 1)}});
}

}  // namespace

// Fills one template with the inputs, the reported rows and the achieved power. The optional
// clauses are rendered first and passed in as finished strings, empty when they do not apply.
std::string BoinKernel::justification(const CanonicalSet& values, const DesignSize& size,
                                      const Reported& reported, double achieved) const {
    using reads::num_or_nan;
    // Quotes an input through the reported result, handing over the canonical number as well, or
    // NaN when the id has none.
    const auto quoted = [&](std::string_view id) {
        return Arg::from(reported.quote(id, num_or_nan(values.nums, id)));
    };
    const auto recruited = size.recruited("participants");
    // Present only when a recruited size exists. Its leading space belongs to the clause, so
    // leaving it out does not leave a double space behind.
    const std::string recruited_clause =
        recruited ? i18n::render("kernel.pharma-dose-escalation-boin.clause.recruited",
                                 " ({r} enrolled after dropout inflation)",
                                 {{"r", Arg::integer(*recruited)}})
                  : std::string();
    const std::string bench = benchmark(reported);
    // Arguments are matched to placeholders by name, so each name must agree with the template.
    // The boundaries are given to three decimals, as in the published tables: 0.197 and 0.298 for
    // a target of 0.25 with the default ratios. The true MTD is a result and not an input, so NaN
    // is handed over in place of a canonical number.
    return i18n::render(
        "kernel.pharma-dose-escalation-boin.sentence",
        "A Bayesian optimal interval design (Zov & Yuan 2015) with a maximum of {n} patient{n||s}"
        "{recruited} in cohorts of {cohort}, starting at dose level {start} of {k}, "
        "escalating when the DLT rate observed at the current dose is at most {le} and "
        "de-escalating when it is at least {ld} (target DLT probability {phi}), eliminating a "
        "dose whose posterior probability of exceeding the target is above {cutoff}, and "
        "selecting the MTD by isotonic regression, selects the true maximum tolerated dose "
        "(level {mtd}) with probability {power}% when the true DLT probabilities are "
        "{truth}.{benchmark}",
        {{"n", Arg::integer(size.analysed("participants").value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"cohort", quoted("cohort_size")},
         {"start", quoted("start_dose")},
         {"k", quoted("doses")},
         {"le", Arg::fixed(dose_finding::reported_value(reported, "escalation_boundary"), 3)},
         {"ld", Arg::fixed(dose_finding::reported_value(reported, "deescalation_boundary"), 3)},
         {"phi", quoted("target_toxicity")},
         {"cutoff", quoted("elimination_cutoff")},
         {"mtd", Arg::from(reported.quote("true_mtd", std::numeric_limits<double>::quiet_NaN()))},
         sentence::power_arg(achieved),
         {"truth", Arg::from(reported.display("true_toxicity").value_or(std::string_view()))},
         {"benchmark", Arg::from(bench)}});
}

}  // namespace sorvelt::pharma
