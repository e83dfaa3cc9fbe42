// The justification sentence of "epi-propensity-stratified": the strata,
// the patients in all (and those to recruit after dropout), the common odds
// ratio, the power, the level, the weights, and — when the result shows
// them — the pooled odds ratio and the size that ignoring the strata asks for.

#include "core/i18n/render.hpp"
#include "methods/epidemiology/propensity_stratified/propensity_stratified.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::epidemiology {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// A result that records no "tails" choice reads as two-sided, because the second argument of
// choice() is the fallback. A recorded value other than "two_sided" falls through to the one-sided
// wording, so a new sidedness option would need its own branch here.
std::string sided_clause(const Reported& reported) {
    if (reported.choice("tails", "two_sided") == "two_sided")
        return i18n::render("kernel.epi-propensity-stratified.clause.sided.two_sided", "two-sided");
    return i18n::render("kernel.epi-propensity-stratified.clause.sided.one_sided", "one-sided");
}

// Here "gart" is the value singled out, and the fallback and other values share the
// Mantel–Haenszel wording.
std::string weights_clause(const Reported& reported) {
    if (reported.choice("weights", "mantel_haenszel") == "gart")
        return i18n::render("kernel.epi-propensity-stratified.clause.weights.gart",
                            "Gart's weights");
    return i18n::render("kernel.epi-propensity-stratified.clause.weights.mantel_haenszel",
                        "Mantel–Haenszel weights");
}

// The result is spliced straight after the sentence's full stop, so the text opens with its own
// space and an empty string leaves no trace.
std::string pooled_clause(const Reported& reported) {
    const AssumptionRow* odds_ratio = reported.row("apparent_odds_ratio");
    const AssumptionRow* size = reported.row("unstratified_size");
    // Both rows must be present and hold a value before either is dereferenced below. The size row
    // can be missing on its own, since it is left out when the pooled rates coincide, and then the
    // odds ratio is not quoted alone either.
    if (odds_ratio == nullptr || size == nullptr || !odds_ratio->value || !size->value) return {};
    return i18n::render(
        "kernel.epi-propensity-stratified.clause.pooled",
        " Ignoring the strata, the pooled response rates show an odds ratio of {odds_ratio} and "
        "the ordinary two-proportion test would ask for {size} patient{size||s} — printed for "
        "comparison, since under an unbalanced allocation that test does not hold its level.",
        {{"odds_ratio", Arg::num(*odds_ratio->value)}, {"size", Arg::num(*size->value)}});
}

}  // namespace

// Fills one template from four sources: the entered values, the sizes, the reported choices and
// rows, and the achieved power. With 447 analysed and 497 recruited it reads "447 patients in all
// (497 recruited after dropout inflation)".
std::string PropensityStratified::justification(const CanonicalSet& values, const DesignSize& size,
                                                const Reported& reported, double achieved) const {
    using propensity_stratified::size_axis;
    // The placeholder names must match the argument names below, and a translation under this key
    // uses the same names. A size without an analysed count prints as 0 patients.
    return i18n::render(
        "kernel.epi-propensity-stratified.sentence",
        "A nonrandomised comparison of two treatments analysed within {strata} propensity-score "
        "strata requires {n} patient{n||s} in all{recruited} to detect a common odds ratio of "
        "{odds_ratio} with {power}% power at a {sided} significance level of {alpha}, by the "
        "weighted Mantel–Haenszel test with {weights}, from each stratum's share of the "
        "patients, its allocation to control and its control response rate as entered (Ruda, "
        "Vodi, Vazu and Zodovazozo 2017, §20.2).{pooled}",
        {{"strata", Arg::from(reported.quote("strata", num_or_nan(values.nums, "strata")))},
         {"n", Arg::integer(size.analysed(size_axis).value_or(0))},
         {"recruited", Arg::from(sentence::recruited_under("kernel.epi-propensity-stratified",
                                                           size.recruited(size_axis)))},
         {"odds_ratio",
          Arg::from(reported.quote("odds_ratio", num_or_nan(values.nums, "odds_ratio")))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided_clause(reported))},
         sentence::alpha_arg(values),
         {"weights", Arg::from(weights_clause(reported))},
         {"pooled", Arg::from(pooled_clause(reported))}});
}

}  // namespace sorvelt::epidemiology
