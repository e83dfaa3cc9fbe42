// The justification sentence of "survey-cluster-two-stage": the clusters
// sampled of the population's, what happens within each, what is estimated,
// the relative error, the confidence and the relation of Levy and Lemeshow
// the second stage follows.

#include "core/i18n/render.hpp"
#include "methods/epidemiology/survey_cluster_two_stage/survey_cluster_two_stage.hpp"
#include "methods/shared/canonical_reads.hpp"

namespace sorvelt::epidemiology {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Anything but ratio reads as a total or mean, and so does a request that makes no choice, in line
// with the schema's default.
std::string what_clause(const Reported& reported) {
    if (reported.choice("estimate", "total_or_mean") == "ratio")
        return i18n::render("kernel.survey-cluster-two-stage.clause.what.ratio", "a ratio");
    return i18n::render("kernel.survey-cluster-two-stage.clause.what.total_or_mean",
                        "a total (or mean)");
}

// Only equal_sizes has a number to quote, n̄. The last return serves unequal_sizes and a directly
// entered term alike, since neither carries one number sampled per cluster.
std::string stage_clause(std::string_view stage, const CanonicalSet& values,
                         const Reported& reported) {
    if (stage == "equal_sizes") {
        return i18n::render("kernel.survey-cluster-two-stage.clause.stage.equal_sizes",
                            "sampling {sampled} listing unit{sampled||s} in each",
                            {{"sampled", Arg::from(reported.quote(
                                             "sampled_per_cluster",
                                             num_or_nan(values.nums, "sampled_per_cluster")))}});
    }
    if (stage == "one_stage") {
        return i18n::render("kernel.survey-cluster-two-stage.clause.stage.one_stage",
                            "taking every listing unit of each (one stage)");
    }
    return i18n::render("kernel.survey-cluster-two-stage.clause.stage.unequal_sizes",
                        "with the second-stage sample fixed within each");
}

// A directly entered term takes the last return and is cited like equal_sizes, while stage_clause
// words it like unequal_sizes; the tests hold its citation to §10.1.5.
std::string cite_clause(std::string_view stage) {
    if (stage == "unequal_sizes") {
        return i18n::render("kernel.survey-cluster-two-stage.clause.cite.unequal_sizes",
                            "Levy and Lemeshow, 2008, §10.2.5");
    }
    if (stage == "one_stage") {
        return i18n::render("kernel.survey-cluster-two-stage.clause.cite.one_stage",
                            "Levy and Lemeshow, 2008, Box 9.4");
    }
    return i18n::render("kernel.survey-cluster-two-stage.clause.cite.equal_sizes",
                        "Levy and Lemeshow, 2008, §10.1.5");
}

}  // namespace

// The achieved error is left unnamed because the sentence states the target. Whole clusters
// usually do a little better: the practitioners' 4 centres reach about 26% where the sentence says
// 30%.
std::string SurveyClusterTwoStage::justification(const CanonicalSet& values, const DesignSize& size,
                                                 const Reported& reported, double) const {
    // One selection drives both the stage and the citation clause, so the two describe the same
    // design.
    const std::string_view stage = reported.selection.variant("second_stage", "equal_sizes");
    // The fractions become percentages here: ε = 0.3 prints as 30 and α = 0.05 as 95. A size
    // without the clusters axis prints as 0. The clauses are rendered first and passed in as
    // finished text, so a translation can place them in its own order.
    return i18n::render(
        "kernel.survey-cluster-two-stage.sentence",
        "A cluster sample of {m} of the {clusters} cluster{clusters||s}, {stage}, estimates {what} "
        "to within "
        "{error}% of its true value with {level}% confidence ({cite}).",
        {{"m", Arg::integer(size.analysed(survey_cluster_two_stage::size_axis).value_or(0))},
         {"clusters", Arg::from(reported.quote("clusters_population",
                                               num_or_nan(values.nums, "clusters_population")))},
         {"stage", Arg::from(stage_clause(stage, values, reported))},
         {"what", Arg::from(what_clause(reported))},
         {"error", Arg::num(100 * num_or_nan(values.nums, "half_width_target"))},
         {"level", Arg::num(100 * (1 - num_or_nan(values.nums, "alpha")))},
         {"cite", Arg::from(cite_clause(stage))}});
}

}  // namespace sorvelt::epidemiology
