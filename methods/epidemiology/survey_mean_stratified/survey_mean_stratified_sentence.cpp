// The justification sentence of "survey-mean-stratified": the total (and the
// units to approach, allowing for nonresponse), the strata and their
// allocation, the precision as a half-width or a relative error, and the
// confidence.

#include "core/i18n/render.hpp"
#include "methods/epidemiology/simple_random.hpp"
#include "methods/epidemiology/survey_mean_stratified/survey_mean_stratified.hpp"
#include "methods/epidemiology/survey_strata.hpp"
#include "methods/shared/canonical_reads.hpp"

namespace sorvelt::epidemiology {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Completes "estimates the overall mean ...", so each wording must read on from there: "within 20%
// of its true value" or "to within ±1".
std::string precision_clause(const CanonicalSet& values, const Reported& reported) {
    // With no variant selected the fallback is the half-width, the same default as in the schema.
    if (reported.selection.variant("precision", "half_width") == "relative_error") {
        // The relative error is stored as a fraction and shown as a percentage: 0.2 becomes 20.
        // The mean is quoted beside it because the percentage alone does not tell the reader the
        // width in the variable's units.
        return i18n::render(
            "kernel.survey-mean-stratified.clause.precision.relative_error",
            "within {error}% of its true value (anticipated at {mean})",
            {{"error", Arg::num(100 * num_or_nan(values.nums, "relative_error"))},
             {"mean", Arg::from(reported.quote("mean_anticipated",
                                               num_or_nan(values.nums, "mean_anticipated")))}});
    }
    return i18n::render(
        "kernel.survey-mean-stratified.clause.precision.half_width", "to within ±{half_width}",
        {{"half_width", Arg::from(reported.quote("half_width_target",
                                                 num_or_nan(values.nums, "half_width_target")))}});
}

}  // namespace

// The achieved half-width is left unnamed and unused: the sentence states the precision asked for,
// not the slightly better one that a whole total reaches.
std::string SurveyMeanStratified::justification(const CanonicalSet& values, const DesignSize& size,
                                                const Reported& reported, double) const {
    // No space stands before {recruited} in the template, so the clause has to bring its own, and
    // the sentence closes up when there is nothing to add. The level is derived from alpha: 0.05
    // gives 100·(1 − 0.05) = 95.
    return i18n::render(
        "kernel.survey-mean-stratified.sentence",
        "A stratified random sample of {n} unit{n||s}{recruited} across {strata} "
        "{strata|stratum|strata}, {allocation}, "
        "estimates the overall mean {precision} with {level}% confidence (Levy and Lemeshow, "
        "2008, §6.7; PASS chapter 118).",
        {{"n", Arg::integer(size.analysed("sample_size").value_or(0))},
         {"recruited",
          Arg::from(simple_random::approached_clause("kernel.survey-mean-stratified", size))},
         {"strata", Arg::from(reported.quote("strata", num_or_nan(values.nums, "strata")))},
         {"allocation",
          Arg::from(survey::allocation_clause("kernel.survey-mean-stratified", reported))},
         {"precision", Arg::from(precision_clause(values, reported))},
         {"level", Arg::num(100 * (1 - num_or_nan(values.nums, "alpha")))}});
}

}  // namespace sorvelt::epidemiology
