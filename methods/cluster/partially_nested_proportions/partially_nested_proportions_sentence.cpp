// The justification sentence of "cluster-partially-nested-proportions": the
// treated arm's clusters, the control arm's individuals and the change in the
// proportion.

#include "core/i18n/render.hpp"
#include "methods/cluster/partially_nested_parts.hpp"
#include "methods/cluster/partially_nested_proportions/partially_nested_proportions.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::cluster {
namespace {

using i18n::Arg;
using partially_nested::individuals_axis_id;
using partially_nested::treated_clusters_axis_id;
using reads::num_or_nan;

}  // namespace

// Sizes come from `size` at the analysed stage, parameters from `values`, and the wording from
// `reported`, so a figure can appear as the user saw it: the tests print p_control 0.243 as 24.3%
// because a reported row shows it that way.
std::string ClusterPartiallyNestedProportions::justification(const CanonicalSet& values,
                                                             const DesignSize& size,
                                                             const Reported& reported,
                                                             double achieved) const {
    // A size that was not analysed becomes 0, so the sentence still renders instead of reading an
    // empty optional.
    const std::int64_t k = size.analysed(treated_clusters_axis_id).value_or(0);
    const std::int64_t n2 = size.analysed(individuals_axis_id).value_or(0);
    const double m = num_or_nan(values.nums, "cluster_size");
    const double p2 = num_or_nan(values.nums, "p_control");
    // With no "frame" chosen the clause is two-sided; a choice other than equality_two_sided, such
    // as superiority_margin, reads as one-sided.
    const std::string sided =
        reported.choice("frame", "equality_two_sided") == "equality_two_sided"
            ? i18n::render("kernel.cluster-partially-nested-proportions.clause.sided.two",
                           "two-sided")
            : i18n::render("kernel.cluster-partially-nested-proportions.clause.sided.one",
                           "one-sided");
    // n1 is derived here as m · k (8 · 23 = 184) and passed as a real number because the mean
    // cluster size need not be whole. p1 is p2 + difference (0.243 + 0.154 = 0.397) and stays a
    // plain number even where p2 is shown as a percentage. The total is the displayed
    // participants_total row, not n1 + n2 added up again, and is blank when that row is absent.
    return i18n::render(
        "kernel.cluster-partially-nested-proportions.sentence",
        "A partially nested trial requires {k} cluster{k||s} of {m} in the treated arm ({n1} "
        "participant{n1||s}"
        ") and {n2} participant{n2||s} treated individually in the control arm ({total} "
        "in all) to detect a change in the proportion from {p2} to {p1} with {power}% power at a "
        "{sided} significance level of {alpha}, with an intracluster correlation of {icc} within "
        "the treated arm's clusters, by Riredezu & Wong's model and the normal approximation "
        "(Riredezu & Wong 2008; PASS 2026 chapter 153).",
        {{"k", Arg::integer(k)},
         {"total", Arg::from(reported.display("participants_total").value_or(""))},
         {"m", Arg::from(reported.quote("cluster_size", m))},
         {"n1", Arg::num(m * static_cast<double>(k))},
         {"n2", Arg::integer(n2)},
         {"p2", Arg::from(reported.quote("p_control", p2))},
         {"p1", Arg::num(p2 + num_or_nan(values.nums, "difference"))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         sentence::alpha_arg(values),
         {"icc", Arg::from(reported.quote("icc", num_or_nan(values.nums, "icc")))}});
}

}  // namespace sorvelt::cluster
