// The justification sentence of "survey-proportion-cluster": the clusters,
// the units measured in each, the intracluster correlation, the anticipated
// proportion, the precision as a half-width or a relative error, and the
// confidence.

#include "core/i18n/render.hpp"
#include "methods/epidemiology/survey_cluster.hpp"
#include "methods/epidemiology/survey_proportion_cluster/survey_proportion_cluster.hpp"
#include "methods/shared/canonical_reads.hpp"

namespace sorvelt::epidemiology {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Renders the precision in the form the user chose, as a fragment that justification puts inside
// its sentence.
std::string precision_clause(const CanonicalSet& values, const Reported& reported) {
    // The second argument is the fallback: a selection that names no precision variant reads as a
    // half-width.
    if (reported.selection.variant("precision", "half_width") == "relative_error") {
        // Stored as a fraction and shown as a percentage, so 0.25 is printed as 25%.
        return i18n::render("kernel.survey-proportion-cluster.clause.precision.relative_error",
                            "within {error}% of its true value",
                            {{"error", Arg::num(100 * num_or_nan(values.nums, "relative_error"))}});
    }
    return i18n::render(
        "kernel.survey-proportion-cluster.clause.precision.half_width", "to within ±{half_width}",
        {{"half_width", Arg::from(reported.quote("half_width_target",
                                                 num_or_nan(values.nums, "half_width_target")))}});
}

}  // namespace

// The achieved value goes unnamed because the sentence does not use it. The spread of the cluster
// sizes is not mentioned either, although it enters the design effect.
std::string SurveyProportionCluster::justification(const CanonicalSet& values,
                                                   const DesignSize& size, const Reported& reported,
                                                   double) const {
    // The precision clause is rendered first, under its own key, and passed in as an argument, so
    // each language can place it where its grammar wants it. The {k||s} form adds the plural
    // ending, giving "18 clusters". A size without a clusters axis prints as 0, and an alpha of
    // 0.05 becomes a level of 100 × (1 − 0.05) = 95.
    return i18n::render(
        "kernel.survey-proportion-cluster.sentence",
        "A cluster sample of {k} cluster{k||s}, with {cluster_size} unit{cluster_size||s} measured "
        "in each on average "
        "and an intracluster correlation of {icc}, estimates a proportion anticipated at "
        "{proportion} {precision} with {level}% confidence (PASS chapter 114, after Zur, Ruv and "
        "Vodir, 2015).",
        {{"k", Arg::integer(size.analysed(survey::clusters_axis).value_or(0))},
         {"cluster_size",
          Arg::from(reported.quote("cluster_size", num_or_nan(values.nums, "cluster_size")))},
         {"icc", Arg::from(reported.quote("icc", num_or_nan(values.nums, "icc")))},
         {"proportion",
          Arg::from(reported.quote("p_anticipated", num_or_nan(values.nums, "p_anticipated")))},
         {"precision", Arg::from(precision_clause(values, reported))},
         {"level", Arg::num(100 * (1 - num_or_nan(values.nums, "alpha")))}});
}

}  // namespace sorvelt::epidemiology
