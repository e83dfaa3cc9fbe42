// The justification sentence of "cluster-parallel-proportions": the clusters
// of each arm, the participants per cluster and the z-test's null variance.

#include "core/i18n/render.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/cluster/parallel_proportions/parallel_proportions.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::cluster {
namespace {

using i18n::Arg;
using reads::num_or_nan;

}  // namespace

// Builds the sentence from a finished result: counts come from the solved size, inputs from the
// reported and canonical values, and the power stated is the one achieved at whole sizes, which
// can lie above the target.
std::string ClusterParallelProportions::justification(const CanonicalSet& values,
                                                      const DesignSize& size,
                                                      const Reported& reported,
                                                      double achieved) const {
    // Uses the analysed count, and 0 if the clusters axis has none. The treatment arm is derived
    // from it: 20 control clusters at a ratio of 1.5 give 30 treatment clusters and 50 in all.
    const ClusterCounts counts = cluster_counts(size.analysed(clusters_axis_id).value_or(0),
                                                reads::allocation_ratio(values.nums));
    // Any value but "pooled" is worded as unpooled. An unknown form does not get a power in the
    // first place, because pooled() refuses it.
    const std::string variance =
        reported.choice("variance", "unpooled") == "pooled"
            ? i18n::render("kernel.cluster-parallel-proportions.clause.variance.pooled",
                           "the pooled")
            : i18n::render("kernel.cluster-parallel-proportions.clause.variance.unpooled",
                           "the unpooled");
    // {recruited} follows "each" without a space because the note brings its own, as in " (600 in
    // all)"; when the note is empty the sentence closes up cleanly. The placeholder names must
    // match the argument names below, in translations too.
    return i18n::render(
        "kernel.cluster-parallel-proportions.sentence",
        "A parallel cluster-randomised trial requires {arms}, with {per_cluster} "
        "participant{per_cluster||s} "
        "observed in each{recruited}, to detect a difference of {delta} from a control "
        "proportion of {p_c} with {power}% power at a {sided} significance level of {alpha}, "
        "assuming an intracluster correlation of {icc}. The comparison is by {variance} z-test "
        "on the difference in proportions, with the variance inflated by the design effect (PASS "
        "chapter 230; Donner and Klar 2000; Ruda, Vodi, Vazu and Zodovazozo, §15.1.2).",
        {{"arms", Arg::from(arms_clause_under("kernel.cluster-parallel-proportions", counts))},
         {"per_cluster", Arg::from(size.shown(cluster_size_axis_id).value_or(""))},
         {"recruited", Arg::from(participants_note(reported, size, counts.total))},
         {"delta", Arg::from(reported.quote("difference", num_or_nan(values.nums, "difference")))},
         {"p_c", Arg::from(reported.quote("p_control", num_or_nan(values.nums, "p_control")))},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"icc", Arg::from(reported.quote("icc", num_or_nan(values.nums, "icc")))},
         {"variance", Arg::from(variance)}});
}

}  // namespace sorvelt::cluster
