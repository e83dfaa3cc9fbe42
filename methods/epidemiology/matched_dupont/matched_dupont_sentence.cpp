// The justification sentence of "epi-matched-case-control-dupont": the cases
// (and those to recruit after dropout), the controls a case and the subjects
// in all, the conditional odds ratio, the power and the level, the controls'
// exposure with the cases' exposure it implies, and the correlation.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/epidemiology/matched_dupont/matched_dupont.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::epidemiology {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Uses the same fallback as the power, so a design with no recorded choice of tails is described
// as it was computed. Any choice other than "two_sided" is worded as one-sided.
std::string sided_clause(const Reported& reported) {
    if (reported.choice("tails", "two_sided") == "two_sided")
        return i18n::render("kernel.epi-matched-case-control-dupont.clause.sided.two_sided",
                            "two-sided");
    return i18n::render("kernel.epi-matched-case-control-dupont.clause.sided.one_sided",
                        "one-sided");
}

// The clause carries its own leading comma, so the sentence has no gap or stray punctuation when
// it is empty.
std::string case_exposure_clause(const Reported& reported) {
    const AssumptionRow* row = reported.row("exposure_case");
    // The row is absent when derived_extras returned nothing, and it may also be there without a
    // value; both cases drop the clause.
    if (row == nullptr || !row->value) return {};
    return i18n::render("kernel.epi-matched-case-control-dupont.clause.exposure_case",
                        ", so that {exposure} of the cases are expected to be exposed",
                        {{"exposure", Arg::num(*row->value)}});
}

}  // namespace

std::string MatchedCaseControlDupont::justification(const CanonicalSet& values,
                                                    const DesignSize& size,
                                                    const Reported& reported,
                                                    double achieved) const {
    // A missing entry becomes a number that is not a number instead of stopping the sentence. The
    // test for the plural is then false, and the subjects cannot be computed either.
    const double controls = num_or_nan(values.nums, "controls_per_case");
    // These are the cases to be analysed, already whole. An absent size is written as 0 cases.
    const std::int64_t cases = size.analysed(matched_dupont::size_axis).value_or(0);
    // The subjects are counted from the analysed cases, so 187 cases with one control give 374;
    // cases recruited to cover dropout appear only in their own clause. The plural of "control" is
    // decided here from the number, because {controls} is passed as quoted text, while {cases} and
    // {subjects} are passed as numbers and inflect inside the template. Quoting through reported
    // applies to the odds ratio, the exposure and the correlation as well. The slot names must
    // match the argument names exactly.
    return i18n::render(
        "kernel.epi-matched-case-control-dupont.sentence",
        "A matched case-control study of {cases} case{cases||s}{recruited}, each matched to "
        "{controls} "
        "control{plural} — {subjects} subject{subjects||s} in all — is required to detect a "
        "conditional odds "
        "ratio of {odds_ratio} for the exposure, with {power}% power at a {sided} significance "
        "level of {alpha}, by the conditional test of two correlated proportions (McNemar's test "
        "generalised to several controls a case), assuming that {exposure} of sampled controls "
        "are exposed{p1} and a correlation of exposure within a matched set of {correlation} "
        "(Dupont 1988).",
        {{"cases", Arg::integer(cases)},
         {"recruited",
          Arg::from(sentence::recruited_under("kernel.epi-matched-case-control-dupont",
                                              size.recruited(matched_dupont::size_axis)))},
         {"controls", Arg::from(reported.quote("controls_per_case", controls))},
         {"plural", Arg::from(controls > 1 ? "s" : "")},
         {"subjects", Arg::num((1 + controls) * static_cast<double>(cases))},
         {"odds_ratio",
          Arg::from(reported.quote("odds_ratio", num_or_nan(values.nums, "odds_ratio")))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided_clause(reported))},
         sentence::alpha_arg(values),
         {"exposure", Arg::from(reported.quote("exposure_control",
                                               num_or_nan(values.nums, "exposure_control")))},
         {"p1", Arg::from(case_exposure_clause(reported))},
         {"correlation",
          Arg::from(reported.quote("correlation", num_or_nan(values.nums, "correlation")))}});
}

}  // namespace sorvelt::epidemiology
