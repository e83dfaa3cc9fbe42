// The justification sentence of "pharma-dose-escalation-crm", quoting the
// true MTD and the 3+3 benchmark from the result's rows.

#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "methods/pharma/crm/crm.hpp"
#include "methods/pharma/dose_finding_scenario.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {
namespace {

using i18n::Arg;

// The closing sentence on the 3+3 comparison, or an empty string when the row is absent or carries
// no value, so that the placeholder simply vanishes from the main sentence. The text opens with a
// space because the main template puts {benchmark} directly after its full stop.
std::string benchmark(const Reported& reported) {
    const AssumptionRow* ter = reported.row("ter_correct_selection");
    if (ter == nullptr || !ter->value) return {};
    // The row holds a fraction and the text a percentage: 0.4312 becomes 43.12 and prints as 43.1
    // with one decimal. The patient count is printed to one decimal as well, being an average.
    return i18n::render(
        "kernel.pharma-dose-escalation-crm.clause.benchmark",
        " A 3+3 design without de-escalation at the same doses would declare it with probability "
        "{ter}% and treat {patients} patient{patients||s} on average (Dod & Shih 2001; Ruda, Vodi, "
        "Vazu & "
        "Zodovazozo 2017, §11.6).",
        {{"ter", Arg::fixed(100 * *ter->value, 1)},
         {"patients",
          Arg::fixed(dose_finding::reported_value(reported, "ter_expected_patients"), 1)}});
}

// Any prior other than "exponential" takes the normal wording, and only that branch reads the
// variance: the exponential prior has none to quote.
std::string prior_clause(const CanonicalSet& values, const Reported& reported) {
    if (reported.choice("prior", "normal") == "exponential") {
        return i18n::render("kernel.pharma-dose-escalation-crm.clause.prior_exponential",
                            "an exponential prior on its parameter (O'Quigley, Pepe & Fisher "
                            "1990)");
    }
    // The row's own text is what the sentence quotes (1.34 in the tests); the canonical number is
    // passed along with it, NaN when the input has none.
    return i18n::render(
        "kernel.pharma-dose-escalation-crm.clause.prior_normal",
        "a normal prior of variance {v} on its log-parameter (Cheung 2011)",
        {{"v", Arg::from(reported.quote("prior_variance",
                                        reads::num_or_nan(values.nums, "prior_variance")))}});
}

}  // namespace

// Builds the optional and alternative clauses first, each localised under its own key, then hands
// them as finished text to one template. Wording follows the choices in the reported result rather
// than those in the canonical values.
std::string CrmKernel::justification(const CanonicalSet& values, const DesignSize& size,
                                     const Reported& reported, double achieved) const {
    using reads::num_or_nan;
    // Present only when an enrolled number exists beside the analysed one. The clause carries its
    // own leading space and brackets, so without it "20 patients, treated" still reads correctly.
    const auto recruited = size.recruited("participants");
    const std::string recruited_clause =
        recruited ? i18n::render("kernel.pharma-dose-escalation-crm.clause.recruited",
                                 " ({r} enrolled after dropout inflation)",
                                 {{"r", Arg::integer(*recruited)}})
                  : std::string();
    // Anything but "tanh_dose" is described as the probability rule.
    const std::string rule =
        reported.choice("allocation_rule", "probability") == "tanh_dose"
            ? i18n::render("kernel.pharma-dose-escalation-crm.clause.rule_tanh",
                           "the dose whose hyperbolic-tangent label is closest to the model's "
                           "estimate of the MTD")
            : i18n::render("kernel.pharma-dose-escalation-crm.clause.rule_probability",
                           "the dose whose estimated DLT probability is closest to the target");
    // Begins with a comma because it is attached to the rule without a separator; "none" leaves
    // nothing behind.
    const std::string restrictions =
        reported.choice("escalation_restrictions", "no_skipping") == "none"
            ? std::string()
            : i18n::render("kernel.pharma-dose-escalation-crm.clause.restricted",
                           ", never skipping a dose when escalating nor escalating straight after "
                           "a toxicity");
    const std::string prior = prior_clause(values, reported);
    const std::string bench = benchmark(reported);
    // Placeholders here must match the argument names below, in translations too. A missing
    // analysed size prints as 0 instead of dereferencing an empty optional, and a missing display
    // row gives empty text. The true MTD is computed from the scenario, not entered, so there is
    // no canonical number to offer and NaN is passed.
    return i18n::render(
        "kernel.pharma-dose-escalation-crm.sentence",
        "A continual reassessment method with {n} patient{n||s}{recruited}, treated one at a time "
        "at "
        "{k} dose level{k||s} from level {start}, each at {rule}{restrictions} — a one-parameter "
        "power model on the initial guesses {skeleton}, with {prior}, and a target DLT "
        "probability of {theta} — recommends the true maximum tolerated dose (level {mtd}) with "
        "probability {power}% when the true DLT probabilities are {truth}.{benchmark}",
        {{"n", Arg::integer(size.analysed("participants").value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"k", Arg::from(reported.quote("doses", num_or_nan(values.nums, "doses")))},
         {"start", Arg::from(reported.quote("start_dose", num_or_nan(values.nums, "start_dose")))},
         {"rule", Arg::from(rule)},
         {"restrictions", Arg::from(restrictions)},
         {"skeleton", Arg::from(reported.display("skeleton").value_or(std::string_view()))},
         {"prior", Arg::from(prior)},
         {"theta",
          Arg::from(reported.quote("target_toxicity", num_or_nan(values.nums, "target_toxicity")))},
         {"mtd", Arg::from(reported.quote("true_mtd", std::numeric_limits<double>::quiet_NaN()))},
         sentence::power_arg(achieved),
         {"truth", Arg::from(reported.display("true_toxicity").value_or(std::string_view()))},
         {"benchmark", Arg::from(bench)}});
}

}  // namespace sorvelt::pharma
