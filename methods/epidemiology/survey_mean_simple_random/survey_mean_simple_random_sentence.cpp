// The justification sentence of "survey-mean-simple-random": the units
// sampled (and approached, allowing for nonresponse), the population, the
// standard deviation, the precision as a half-width or a relative error, the
// confidence and the source the correction convention follows.

#include "core/i18n/render.hpp"
#include "methods/epidemiology/simple_random.hpp"
#include "methods/epidemiology/survey_mean_simple_random/survey_mean_simple_random.hpp"
#include "methods/shared/canonical_reads.hpp"

namespace sorvelt::epidemiology {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Handed to the shared clause helpers, whereas the render calls in this file spell their keys out
// in full. A change of the prefix must therefore be made in those literals too.
const std::string prefix = "kernel.survey-mean-simple-random";

// Falls back to the half-width when the selection records no variant. A relative error of 0.1 with
// a mean of 70 reads "within 10% of its true value (anticipated at 70)"; a half-width of 2 reads
// "to within ±2".
std::string precision_clause(const CanonicalSet& values, const Reported& reported) {
    if (reported.selection.variant("precision", "half_width") == "relative_error") {
        return i18n::render(
            "kernel.survey-mean-simple-random.clause.precision.relative_error",
            "within {error}% of its true value (anticipated at {mean})",
            {{"error", Arg::num(100 * num_or_nan(values.nums, "relative_error"))},
             {"mean", Arg::from(reported.quote("mean_anticipated",
                                               num_or_nan(values.nums, "mean_anticipated")))}});
    }
    return i18n::render(
        "kernel.survey-mean-simple-random.clause.precision.half_width", "to within ±{half_width}",
        {{"half_width", Arg::from(reported.quote("half_width_target",
                                                 num_or_nan(values.nums, "half_width_target")))}});
}

// The exact relation is cited only when a population is entered and "n_minus_one" is chosen. With
// a blank population both conventions give the same width, so the choice alone must not change the
// citation.
std::string cite_clause(const CanonicalSet& values, const Reported& reported) {
    if (values.nums.contains("population_size") &&
        reported.choice("finite_population_correction", "n") == "n_minus_one") {
        return i18n::render("kernel.survey-mean-simple-random.clause.cite.exact",
                            "Levy and Lemeshow, 2008, Box 3.5, relation 3.15");
    }
    return i18n::render("kernel.survey-mean-simple-random.clause.cite.unit",
                        "Levy and Lemeshow, 2008, Box 3.5; PASS chapter 420");
}

}  // namespace

// The achieved value is left unnamed and unused: the sentence states the precision that was asked
// for, not the slightly narrower one a whole number of units reaches.
std::string SurveyMeanSimpleRandom::justification(const CanonicalSet& values,
                                                  const DesignSize& size, const Reported& reported,
                                                  double) const {
    // A design size without this axis yields 0 units in the sentence instead of a failure.
    const std::int64_t n = size.analysed(simple_random::size_axis).value_or(0);
    // The template has no space before {recruited} or {from}, so each clause brings its own
    // leading space and adds nothing when it doesn't apply. The level is the complement of alpha
    // in percent: 0.05 gives 95.
    return i18n::render("kernel.survey-mean-simple-random.sentence",
                        "A simple random sample of {n} unit{n||s}{recruited}{from} estimates a "
                        "mean, with a standard "
                        "deviation of {sd}, {precision} with {level}% confidence ({cite}).",
                        {{"n", Arg::integer(n)},
                         {"recruited", Arg::from(simple_random::approached_clause(prefix, size))},
                         {"from", Arg::from(simple_random::from_clause(prefix, values, reported))},
                         {"sd", Arg::from(reported.quote("sd", num_or_nan(values.nums, "sd")))},
                         {"precision", Arg::from(precision_clause(values, reported))},
                         {"level", Arg::num(100 * (1 - num_or_nan(values.nums, "alpha")))},
                         {"cite", Arg::from(cite_clause(values, reported))}});
}

}  // namespace sorvelt::epidemiology
