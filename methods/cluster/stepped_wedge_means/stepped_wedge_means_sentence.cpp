// The justification sentence of "cluster-stepped-wedge-means": the clusters
// and participants the trial needs, the difference in means, the standard
// deviation and the ICC, then the stepped-wedge design clause.

#include "core/i18n/render.hpp"
#include "methods/cluster/stepped_wedge_means/stepped_wedge_means.hpp"
#include "methods/cluster/stepped_wedge_reporting.hpp"
#include "methods/shared/canonical_reads.hpp"

namespace sorvelt::cluster {

using i18n::Arg;
using reads::num_or_nan;

std::string ClusterSteppedWedgeMeans::justification(const CanonicalSet& values,
                                                    const DesignSize& size,
                                                    const Reported& reported,
                                                    double achieved) const {
    std::vector<i18n::NamedArg> args =
        stepped_wedge::sentence_args(values, size, reported, achieved);
    args.push_back(
        {"delta", Arg::from(reported.quote("difference", num_or_nan(values.nums, "difference")))});
    args.push_back({"sd", Arg::from(reported.quote("sd", num_or_nan(values.nums, "sd")))});
    return i18n::render(
        "kernel.cluster-stepped-wedge-means.sentence",
        "A trial requires {clusters} cluster{clusters||s} ({total} participant{total||s} in all) "
        "to detect a "
        "difference in means of {delta} with {power}% power at a significance level of {alpha}, "
        "with a standard deviation of {sd} and an intracluster correlation of {icc}, {design}.",
        args);
}

}  // namespace sorvelt::cluster
