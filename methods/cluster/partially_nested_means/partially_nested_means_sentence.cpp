// The justification sentence of "cluster-partially-nested-means": the treated
// arm's clusters, the control arm's individuals, the variance ratio and the
// analysis.

#include "core/i18n/render.hpp"
#include "methods/cluster/partially_nested_means/partially_nested_means.hpp"
#include "methods/cluster/partially_nested_parts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::cluster {
namespace {

using i18n::Arg;
using partially_nested::individuals_axis_id;
using partially_nested::treated_clusters_axis_id;
using reads::num_or_nan;

}  // namespace

std::string ClusterPartiallyNestedMeans::justification(const CanonicalSet& values,
                                                       const DesignSize& size,
                                                       const Reported& reported,
                                                       double achieved) const {
    // A size that is absent becomes 0, so the sentence is still produced and states 0 clusters or
    // 0 participants instead of failing.
    const std::int64_t k = size.analysed(treated_clusters_axis_id).value_or(0);
    const std::int64_t n2 = size.analysed(individuals_axis_id).value_or(0);
    // An absent cluster size becomes NaN rather than a plausible number, and the treated count
    // computed from it below is then NaN as well.
    const double m = num_or_nan(values.nums, "cluster_size");
    // Uses the same default and the same t_subjects test as read, so the sentence names the
    // distribution the power was computed with.
    const std::string analysis =
        reported.choice("analysis", "z") == "t_subjects"
            ? i18n::render("kernel.cluster-partially-nested-means.clause.analysis.t_subjects",
                           "a t-test on the subject-level degrees of freedom")
            : i18n::render("kernel.cluster-partially-nested-means.clause.analysis.z",
                           "the normal approximation");
    // A missing frame counts as two-sided equality; every other frame is worded as one-sided.
    const std::string sided =
        reported.choice("frame", "equality_two_sided") == "equality_two_sided"
            ? i18n::render("kernel.cluster-partially-nested-means.clause.sided.two", "two-sided")
            : i18n::render("kernel.cluster-partially-nested-means.clause.sided.one", "one-sided");
    // Arguments are matched to the placeholders by name, so their order in the list is free. The
    // treated count is m̄ times k without rounding, which is why it is passed as a number and not
    // as an integer: 18 clusters of 20.555 give 369.99. The total is taken from the reported
    // participants_total row and is left blank when that row is absent.
    return i18n::render(
        "kernel.cluster-partially-nested-means.sentence",
        "A partially nested trial requires {k} cluster{k||s} of {m} in the treated arm ({n1} "
        "participant{n1||s}"
        ") and {n2} participant{n2||s} treated individually in the control arm ({total} "
        "in all) to detect a difference in means of {delta} with {power}% power at a {sided} "
        "significance level of {alpha}, the treated arm's variance {theta} times the control "
        "arm's ({sd}) with an intracluster correlation of {icc} within its clusters, by Riredezu "
        "& Wong's heteroscedastic mixed model and {analysis} (Riredezu & Wong 2008; PASS 2026 "
        "chapter 152).",
        {{"k", Arg::integer(k)},
         {"total", Arg::from(reported.display("participants_total").value_or(""))},
         {"m", Arg::from(reported.quote("cluster_size", m))},
         {"n1", Arg::num(m * static_cast<double>(k))},
         {"n2", Arg::integer(n2)},
         {"delta", Arg::from(reported.quote("difference", num_or_nan(values.nums, "difference")))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         sentence::alpha_arg(values),
         {"theta",
          Arg::from(reported.quote("variance_ratio", num_or_nan(values.nums, "variance_ratio")))},
         {"sd", Arg::from(reported.quote("sd_control", num_or_nan(values.nums, "sd_control")))},
         {"icc", Arg::from(reported.quote("icc", num_or_nan(values.nums, "icc")))},
         {"analysis", Arg::from(analysis)}});
}

}  // namespace sorvelt::cluster
