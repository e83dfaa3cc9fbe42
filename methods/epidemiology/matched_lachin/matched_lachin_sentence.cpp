// The justification sentence of the two matched case-control designs: the
// matched sets (and those to recruit after dropout), the set's composition
// and the subjects in all, the odds ratio with the exposure it is measured
// on, the adjustment for the other covariates, the power and the level.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/epidemiology/matched_lachin/matched_lachin.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::epidemiology::matched_lachin {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// The numbers are quoted through the reported rows, so each count brings its own plural argument,
// decided on the value: 1 gives "1 case", 2 gives "2 cases". A NaN count fails the comparison and
// takes the singular.
std::string members_clause(const Reported& reported, double cases, double controls) {
    return i18n::render(
        "methods.epidemiology.matched_lachin.clause.members",
        "{cases} case{cases_plural} and {controls} matched control{controls_plural} in each",
        {{"cases", Arg::from(reported.quote("cases_per_set", cases))},
         {"cases_plural", Arg::from(cases > 1 ? "s" : "")},
         {"controls", Arg::from(reported.quote("controls_per_set", controls))},
         {"controls_plural", Arg::from(controls > 1 ? "s" : "")}});
}

std::string effect_clause(Kind kind, const CanonicalSet& values, const Reported& reported) {
    // A reported row's text takes the place of the number, so an odds ratio entered as "1.40" is
    // not shortened to 1.4.
    const Arg odds_ratio =
        Arg::from(reported.quote("odds_ratio", num_or_nan(values.nums, "odds_ratio")));
    // The two kinds have different message keys because their sentences differ in structure as
    // well as in the exposure's parameter.
    if (kind == Kind::binary) {
        return i18n::render(
            "kernel.epi-matched-case-control-binary.clause.effect",
            "an odds ratio of exposure of {odds_ratio} — the odds that a case was exposed "
            "against the odds that a control was — assuming that {prevalence} of the population "
            "is exposed",
            {{"odds_ratio", odds_ratio},
             {"prevalence",
              Arg::from(reported.quote("exposure_prevalence",
                                       num_or_nan(values.nums, "exposure_prevalence")))}});
    }
    return i18n::render(
        "kernel.epi-matched-case-control-quantitative.clause.effect",
        "an odds ratio of {odds_ratio} per unit of a quantitative exposure of standard deviation "
        "{sd}",
        {{"odds_ratio", odds_ratio},
         {"sd", Arg::from(reported.quote("sd_exposure", num_or_nan(values.nums, "sd_exposure")))}});
}

// An R² that is absent reads as zero, the case without other covariates.
std::string adjustment_clause(const CanonicalSet& values, const Reported& reported) {
    const double r_squared = reads::num_or(values.nums, "r_squared_covariates", 0.0);
    // Written as a negation so that NaN is left out along with zero. The clause carries its own
    // leading comma, so an empty result leaves the sentence intact: "is exposed, with 80.0%
    // power".
    if (!(r_squared > 0)) return {};
    return i18n::render("methods.epidemiology.matched_lachin.clause.adjustment",
                        ", the exposure's R² on the other covariates in the model being {r2}",
                        {{"r2", Arg::from(reported.quote("r_squared_covariates", r_squared))}});
}

// Without a reported choice the test counts as two-sided; a choice other than two_sided gives the
// one-sided wording.
std::string sided_clause(const Reported& reported) {
    if (reported.choice("tails", "two_sided") == "two_sided")
        return i18n::render("methods.epidemiology.matched_lachin.clause.sided.two_sided",
                            "two-sided");
    return i18n::render("methods.epidemiology.matched_lachin.clause.sided.one_sided", "one-sided");
}

}  // namespace

// Fills one sentence template with clauses that are rendered beforehand, each under its own key,
// so that a translation can reorder them. The optional clauses come in as empty text when there is
// nothing to say.
std::string justification(Kind kind, const CanonicalSet& values, const DesignSize& size,
                          const Reported& reported, double achieved) {
    const double cases = num_or_nan(values.nums, "cases_per_set");
    const double controls = num_or_nan(values.nums, "controls_per_set");
    // Without a size on this axis the sentence is still built and speaks of 0 matched sets and 0
    // subjects.
    const std::int64_t sets = size.analysed(size_axis).value_or(0);
    // Sets and subjects are passed as numbers, from which {sets||s} and {subjects||s} choose their
    // plural. The subjects are counted on the analysed sets, not the recruited ones: 10 sets of
    // two cases and two controls, with 12 recruited, read as 40 subjects and not 48.
    return i18n::render(
        "methods.epidemiology.matched_lachin.sentence",
        "A matched case-control study of {sets} matched set{sets||s}{recruited} — {members}, "
        "{subjects} subject{subjects||s}"
        " in all — is required to detect {effect}{adjustment}, with {power}% power at a "
        "{sided} significance level of {alpha}, by the score test of the exposure's coefficient "
        "in a conditional logistic regression (Lachin 2008).",
        {{"sets", Arg::integer(sets)},
         {"recruited", Arg::from(sentence::recruited_under("methods.epidemiology.matched_lachin",
                                                           size.recruited(size_axis)))},
         {"members", Arg::from(members_clause(reported, cases, controls))},
         {"subjects", Arg::num((controls + cases) * static_cast<double>(sets))},
         {"effect", Arg::from(effect_clause(kind, values, reported))},
         {"adjustment", Arg::from(adjustment_clause(values, reported))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided_clause(reported))},
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::epidemiology::matched_lachin
