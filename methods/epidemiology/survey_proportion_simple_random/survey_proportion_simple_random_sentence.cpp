// The justification sentence of "survey-proportion-simple-random": the units
// sampled (and approached, allowing for nonresponse), the population, the
// anticipated proportion, the precision as a half-width or a relative error,
// the confidence and the source the correction convention follows.

#include "core/i18n/render.hpp"
#include "methods/epidemiology/simple_random.hpp"
#include "methods/epidemiology/survey_proportion_simple_random/survey_proportion_simple_random.hpp"
#include "methods/shared/canonical_reads.hpp"

namespace sorvelt::epidemiology {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Passed to the clauses shared with other simple random designs; the keys used directly in this
// file are spelled out in full.
const std::string prefix = "kernel.survey-proportion-simple-random";

// Follows the variant the user selected, not which values happen to be present. The two texts
// differ in their opening word because each continues "anticipated at {proportion}" directly. A
// relative error of 0.0667 is shown as 6.67%.
std::string precision_clause(const CanonicalSet& values, const Reported& reported) {
    if (reported.selection.variant("precision", "half_width") == "relative_error") {
        return i18n::render(
            "kernel.survey-proportion-simple-random.clause.precision.relative_error",
            "within {error}% of its true value",
            {{"error", Arg::num(100 * num_or_nan(values.nums, "relative_error"))}});
    }
    return i18n::render(
        "kernel.survey-proportion-simple-random.clause.precision.half_width",
        "to within ±{half_width}",
        {{"half_width", Arg::from(reported.quote("half_width_target",
                                                 num_or_nan(values.nums, "half_width_target")))}});
}

// The population is tested first: without one the two conventions give the same half-width, so the
// choice has no bearing on the source cited.
std::string cite_clause(const CanonicalSet& values, const Reported& reported) {
    if (!values.nums.contains("population_size")) {
        return i18n::render("kernel.survey-proportion-simple-random.clause.cite.infinite",
                            "Levy and Lemeshow, 2008, Box 3.5");
    }
    // The fallback has to agree with the schema's default and with half_width, or the sentence
    // would cite a convention the size was not computed under.
    if (reported.choice("finite_population_correction", "n_minus_one") == "n") {
        return i18n::render("kernel.survey-proportion-simple-random.clause.cite.unit",
                            "Machin et al., 2009; PASS chapter 116");
    }
    return i18n::render("kernel.survey-proportion-simple-random.clause.cite.exact",
                        "Levy and Lemeshow, 2008, Box 3.5, relation 3.16");
}

}  // namespace

// The achieved value is left unnamed because the sentence does not use it.
std::string SurveyProportionSimpleRandom::justification(const CanonicalSet& values,
                                                        const DesignSize& size,
                                                        const Reported& reported, double) const {
    const std::int64_t n = size.analysed(simple_random::size_axis).value_or(0);
    // The {recruited} and {from} slots follow the noun without a space, so each clause brings its
    // own leading space and can be empty: a blank population leaves no gap. The level is 100 · (1
    // − alpha), so 0.05 reads as 95%.
    return i18n::render(
        "kernel.survey-proportion-simple-random.sentence",
        "A simple random sample of {n} unit{n||s}{recruited}{from} estimates a proportion "
        "anticipated "
        "at {proportion} {precision} with {level}% confidence ({cite}).",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(simple_random::approached_clause(prefix, size))},
         {"from", Arg::from(simple_random::from_clause(prefix, values, reported))},
         {"proportion",
          Arg::from(reported.quote("p_anticipated", num_or_nan(values.nums, "p_anticipated")))},
         {"precision", Arg::from(precision_clause(values, reported))},
         {"level", Arg::num(100 * (1 - num_or_nan(values.nums, "alpha")))},
         {"cite", Arg::from(cite_clause(values, reported))}});
}

}  // namespace sorvelt::epidemiology
