// The justification sentence of "survey-proportion-stratified": the total
// (and the units to approach, allowing for nonresponse), the strata and their
// allocation, the precision as a half-width or a relative error, the
// confidence and the source the correction convention follows.

#include "core/i18n/render.hpp"
#include "methods/epidemiology/simple_random.hpp"
#include "methods/epidemiology/survey_proportion_stratified/survey_proportion_stratified.hpp"
#include "methods/epidemiology/survey_strata.hpp"
#include "methods/shared/canonical_reads.hpp"

namespace sorvelt::epidemiology {
namespace {

using i18n::Arg;
using reads::num_or_nan;

std::string precision_clause(const CanonicalSet& values, const Reported& reported) {
    // Without a selected variant the half-width wording is used. The stored relative error is a
    // fraction and is shown as a percentage: 0.16 reads "within 16% of its true value".
    if (reported.selection.variant("precision", "half_width") == "relative_error") {
        return i18n::render("kernel.survey-proportion-stratified.clause.precision.relative_error",
                            "within {error}% of its true value",
                            {{"error", Arg::num(100 * num_or_nan(values.nums, "relative_error"))}});
    }
    // This clause brings its own "to", which the relative form does not have, so the surrounding
    // sentence must not add one.
    return i18n::render(
        "kernel.survey-proportion-stratified.clause.precision.half_width",
        "to within ±{half_width}",
        {{"half_width", Arg::from(reported.quote("half_width_target",
                                                 num_or_nan(values.nums, "half_width_target")))}});
}

std::string cite_clause(const Reported& reported) {
    // Only "n" leads to this source. An absent choice counts as "n_minus_one", the same fallback
    // the design uses, so the citation matches the correction applied.
    if (reported.choice("finite_population_correction", "n_minus_one") == "n") {
        return i18n::render("kernel.survey-proportion-stratified.clause.cite.unit",
                            "Levy and Lemeshow, 2008, §6.7");
    }
    return i18n::render("kernel.survey-proportion-stratified.clause.cite.exact",
                        "Yamane, 1967; PASS chapter 117");
}

}  // namespace

// Renders the smaller clauses first and inserts them as finished text. The achieved precision is
// left unnamed because the sentence quotes the target instead.
std::string SurveyProportionStratified::justification(const CanonicalSet& values,
                                                      const DesignSize& size,
                                                      const Reported& reported, double) const {
    // {recruited} follows the unit word without a space, so a clause that is not empty must bring
    // its own. The plural forms depend on the number: 1 gives "unit", 229 gives "units". A size
    // without an analysed total is reported as 0, and an alpha of 0.05 becomes 95%.
    return i18n::render(
        "kernel.survey-proportion-stratified.sentence",
        "A stratified random sample of {n} unit{n||s}{recruited} across {strata} "
        "{strata|stratum|strata}, {allocation}, "
        "estimates the overall proportion {precision} with {level}% confidence ({cite}).",
        {{"n", Arg::integer(size.analysed("sample_size").value_or(0))},
         {"recruited",
          Arg::from(simple_random::approached_clause("kernel.survey-proportion-stratified", size))},
         {"strata", Arg::from(reported.quote("strata", num_or_nan(values.nums, "strata")))},
         {"allocation",
          Arg::from(survey::allocation_clause("kernel.survey-proportion-stratified", reported))},
         {"precision", Arg::from(precision_clause(values, reported))},
         {"level", Arg::num(100 * (1 - num_or_nan(values.nums, "alpha")))},
         {"cite", Arg::from(cite_clause(reported))}});
}

}  // namespace sorvelt::epidemiology
