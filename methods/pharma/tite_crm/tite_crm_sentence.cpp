// The justification sentence of "pharma-dose-escalation-tite-crm", quoting
// the true MTD and the trial's length from the result's rows.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/pharma/tite_crm/tite_crm.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {
namespace {

using i18n::Arg;

// Renders the justification in two passes: the parts whose wording varies (enrolment, prior,
// onset) are rendered first as clauses, and the finished strings are then passed as arguments to
// one sentence template. Each clause picks its text from a reported choice or from the presence of
// a recruited size, while the numbers go through the reported quotes. Every text is rendered under
// its own key with an English text beside it, so the placeholder names tie the template and its
// argument list together.
std::string onset_clause(const Reported& reported) {
    // Any onset other than the two tested below ends in the uniform text, so a new option needs
    // its own branch here or the sentence would call it uniform.
    const std::string_view onset = reported.choice("toxicity_onset", "uniform");
    if (onset == "weibull")
        return i18n::render("kernel.pharma-dose-escalation-tite-crm.clause.onset_weibull",
                            "Weibull (late)");
    if (onset == "log_logistic")
        return i18n::render("kernel.pharma-dose-escalation-tite-crm.clause.onset_log_logistic",
                            "log-logistic");
    return i18n::render("kernel.pharma-dose-escalation-tite-crm.clause.onset_uniform", "uniform");
}

}  // namespace

std::string TiteCrmKernel::justification(const CanonicalSet& values, const DesignSize& size,
                                         const Reported& reported, double achieved) const {
    using reads::num_or_nan;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Looks up the same id twice, as the canonical number and as the reported quote, so an id
    // passed here has to be a key of the canonical numbers. Values that are results and not inputs
    // are quoted with NaN directly.
    const auto quoted = [&](std::string_view id) {
        return Arg::from(reported.quote(id, num_or_nan(values.nums, id)));
    };
    const auto recruited = size.recruited("participants");
    // The clause starts with its own space because {recruited} follows the word "patients"
    // directly in the template. With 36 analysed and 40 recruited it reads "36 patients (40
    // enrolled after dropout inflation) at"; with no recruited size the clause is empty and no
    // double space is left.
    const std::string recruited_clause =
        recruited ? i18n::render("kernel.pharma-dose-escalation-tite-crm.clause.recruited",
                                 " ({r} enrolled after dropout inflation)",
                                 {{"r", Arg::integer(*recruited)}})
                  : std::string();
    // Only the normal prior has a variance to quote, so it is looked up in that branch alone. Any
    // choice but "exponential" gets the normal wording.
    const std::string prior =
        reported.choice("prior", "normal") == "exponential"
            ? i18n::render("kernel.pharma-dose-escalation-tite-crm.clause.prior_exponential",
                           "an exponential prior on its parameter")
            : i18n::render("kernel.pharma-dose-escalation-tite-crm.clause.prior_normal",
                           "a normal prior of variance {v} on its log-parameter",
                           {{"v", quoted("prior_variance")}});
    const std::string onset = onset_clause(reported);
    // The percent sign after {power} belongs to the template, so its argument carries the number
    // alone. A missing analysed size would read as 0 patients, and a missing skeleton or truth
    // display as an empty string.
    return i18n::render(
        "kernel.pharma-dose-escalation-tite-crm.sentence",
        "A time-to-event continual reassessment method (Cheung & Chappell 2000) with {n} "
        "patient{n||s}"
        "{recruited} at {k} dose level{k||s} from level {start}, one arriving every "
        "{interval} and each followed for {window} — the partial follow-up of patients still "
        "without a toxicity weighting a one-parameter power model on the initial guesses "
        "{skeleton}, with {prior} and a target DLT probability of {theta} — recommends the true "
        "maximum tolerated dose (level {mtd}) with probability {power}% when the true "
        "probabilities of a DLT within the window are {truth} and the toxicities' onset within "
        "it is {onset}; the last patient's window closes at {duration}, in the unit the window "
        "and the arrivals are given in.",
        {{"n", Arg::integer(size.analysed("participants").value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"k", quoted("doses")},
         {"start", quoted("start_dose")},
         {"interval", quoted("arrival_interval")},
         {"window", quoted("observation_window")},
         {"skeleton", Arg::from(reported.display("skeleton").value_or(std::string_view()))},
         {"prior", Arg::from(prior)},
         {"theta", quoted("target_toxicity")},
         {"mtd", Arg::from(reported.quote("true_mtd", nan))},
         sentence::power_arg(achieved),
         {"truth", Arg::from(reported.display("true_toxicity").value_or(std::string_view()))},
         {"onset", Arg::from(onset)},
         {"duration", Arg::from(reported.quote("trial_duration", nan))}});
}

}  // namespace sorvelt::pharma
