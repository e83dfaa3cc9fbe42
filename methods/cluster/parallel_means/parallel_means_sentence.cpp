// The justification sentence of "cluster-parallel-means": the clusters of each
// arm, the participants per cluster and the analysis that compares the group
// means.

#include "core/i18n/render.hpp"
#include "methods/cluster/parallel_means/parallel_means.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::cluster {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Anything but the two named ids falls through to the subject-level wording, just as the power
// function treats an unknown analysis as the subject-level t, so the sentence and the number stay
// in step.
std::string analysis_clause(std::string_view analysis) {
    if (analysis == "t_clusters") {
        return i18n::render("kernel.cluster-parallel-means.clause.analysis.t_clusters",
                            "a t-test on the cluster-level degrees of freedom");
    }
    if (analysis == "z") {
        return i18n::render("kernel.cluster-parallel-means.clause.analysis.z",
                            "the normal approximation");
    }
    return i18n::render("kernel.cluster-parallel-means.clause.analysis.t_subjects",
                        "a t-test on the subject-level degrees of freedom");
}

}  // namespace

std::string ClusterParallelMeans::justification(const CanonicalSet& values, const DesignSize& size,
                                                const Reported& reported, double achieved) const {
    // A CV that was not entered counts as 0, meaning equal clusters, and the sentence then says
    // nothing of uneven sizes.
    const double cv = reads::num_or(values.nums, "cluster_size_cv", 0.0);
    // The clusters come from the analysed stage. A design without that axis gives 0 here, and the
    // sentence still renders with zero clusters.
    const ClusterCounts counts = cluster_counts(size.analysed(clusters_axis_id).value_or(0),
                                                reads::allocation_ratio(values.nums));
    // The clause opens with a space because {uneven} follows {icc} with none between them. Equal
    // clusters leave an empty string and the full stop closes up.
    const std::string uneven =
        cv > 0 ? i18n::render("kernel.cluster-parallel-means.clause.uneven",
                              " and a coefficient of variation of cluster sizes of {cv}",
                              {{"cv", Arg::from(reported.quote("cluster_size_cv", cv))}})
               : std::string();
    // The cluster size goes in as display text, so an average such as 19.5 is quoted as it stands.
    // {recruited} touches the word before it, so the note has to bring its own leading space.
    // Missing numbers are read as NaN, so an absent value does not stop the sentence from being
    // built.
    return i18n::render(
        "kernel.cluster-parallel-means.sentence",
        "A parallel cluster-randomised trial requires {arms}, with {per_cluster} "
        "participant{per_cluster||s} "
        "measured in each{recruited}, to detect a difference of {delta} between the group means "
        "with {power}% power at a {sided} significance level of {alpha}, assuming a standard "
        "deviation of {sd}, an intracluster correlation of {icc}{uneven}. The comparison is by "
        "{analysis} (PASS chapter 482; Ruda, Vodi, Vazu and Zodovazozo, §15.1.1).",
        {{"arms", Arg::from(arms_clause_under("kernel.cluster-parallel-means", counts))},
         {"per_cluster", Arg::from(size.shown(cluster_size_axis_id).value_or(""))},
         {"recruited", Arg::from(participants_note(reported, size, counts.total))},
         {"delta", Arg::from(reported.quote("difference", num_or_nan(values.nums, "difference")))},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"sd", Arg::from(reported.quote("sd", num_or_nan(values.nums, "sd")))},
         {"icc", Arg::from(reported.quote("icc", num_or_nan(values.nums, "icc")))},
         {"uneven", Arg::from(uneven)},
         {"analysis", Arg::from(analysis_clause(reported.choice("analysis", "t_subjects")))}});
}

}  // namespace sorvelt::cluster
