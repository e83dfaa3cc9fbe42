// The justification sentence of "cluster-stepped-wedge-means": the clusters
// and participants the trial needs, the difference in means, the standard
// deviation and the ICC, then the stepped-wedge design clause.

#include "core/i18n/render.hpp"
#include "methods/cluster/stepped_wedge_design.hpp"
#include "methods/cluster/stepped_wedge_means/stepped_wedge_means.hpp"
#include "methods/cluster/stepped_wedge_reporting.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::cluster {

using i18n::Arg;
using reads::num_or_nan;

std::string ClusterSteppedWedgeMeans::justification(const CanonicalSet& values,
                                                    const DesignSize& size,
                                                    const Reported& reported,
                                                    double achieved) const {
    const Values view{values.nums, values.vectors, reported.selection};
    return i18n::render(
        "kernel.cluster-stepped-wedge-means.sentence",
        "A trial requires {clusters} clusters ({total} participants in all) to detect a "
        "difference in means of {delta} with {power}% power at a significance level of {alpha}, "
        "with a standard deviation of {sd} and an intracluster correlation of {icc}, {design}.",
        {{"clusters", Arg::integer(size.analysed(stepped_wedge::clusters_axis_id).value_or(0))},
         {"total", Arg::from(reported.display("participants_total").value_or(""))},
         {"delta", Arg::from(reported.quote("difference", num_or_nan(values.nums, "difference")))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"sd", Arg::from(reported.quote("sd", num_or_nan(values.nums, "sd")))},
         {"icc", Arg::from(reported.quote("icc", num_or_nan(values.nums, "icc")))},
         {"design",
          Arg::from(stepped_wedge::design_clause(
              reported, view, size.shown(stepped_wedge::per_period_axis_id).value_or("")))}});
}

}  // namespace sorvelt::cluster
