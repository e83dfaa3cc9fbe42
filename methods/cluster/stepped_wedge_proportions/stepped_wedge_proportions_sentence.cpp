// The justification sentence of "cluster-stepped-wedge-proportions": the
// clusters and participants the trial needs, the change in the proportion
// it detects, the ICC and the formula of the variance of a response, then
// the stepped-wedge design clause.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/cluster/stepped_wedge_proportions/stepped_wedge_proportions.hpp"
#include "methods/cluster/stepped_wedge_reporting.hpp"

namespace sorvelt::cluster {
namespace {

using i18n::Arg;

// Mirrors the cases of sigma2, including the fall back to the control proportion for any other
// option, so that the sentence names the formula used in the calculation.
std::string variance_clause(std::string_view option) {
    if (option == "group_average") {
        return i18n::render(
            "kernel.cluster-stepped-wedge-proportions.clause.variance.group_average",
            "the average of the two groups' variances");
    }
    if (option == "pooled") {
        return i18n::render("kernel.cluster-stepped-wedge-proportions.clause.variance.pooled",
                            "the pooled proportion");
    }
    return i18n::render("kernel.cluster-stepped-wedge-proportions.clause.variance.null",
                        "the control proportion");
}

}  // namespace

std::string ClusterSteppedWedgeProportions::justification(const CanonicalSet& values,
                                                          const DesignSize& size,
                                                          const Reported& reported,
                                                          double achieved) const {
    const auto p2 = values.nums.find("p_control");
    const auto d = values.nums.find("difference");
    const bool known = p2 != values.nums.end() && d != values.nums.end();
    // Stands in for both proportions when either input is absent, so that neither iterator is read
    // past the end.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // The shared arguments fill the clusters, total, power, alpha, ICC and design clause; the
    // three added below are those that only this sentence uses.
    std::vector<i18n::NamedArg> args =
        stepped_wedge::sentence_args(values, size, reported, achieved);
    // Goes through the reported values so that the sentence can quote the proportion as it is
    // shown elsewhere.
    args.push_back({"p_control", Arg::from(reported.quote("p_control", known ? p2->second : nan))});
    // Worked out from the canonical difference, so it reads the same however the effect was
    // entered: 0.26 − 0.0955 = 0.1645.
    args.push_back({"p_treatment", Arg::num(known ? p2->second + d->second : nan)});
    args.push_back({"variance", Arg::from(variance_clause(reported.choice("variance", "null")))});
    // The names in braces must match the arguments collected above, and the text after the double
    // bar is the plural ending, as in "14 clusters".
    return i18n::render(
        "kernel.cluster-stepped-wedge-proportions.sentence",
        "A trial requires {clusters} cluster{clusters||s} ({total} participant{total||s} in all) "
        "to detect a change in "
        "the proportion from {p_control} under control to {p_treatment} under treatment with "
        "{power}% power at a significance level of {alpha}, with an intracluster correlation of "
        "{icc} and the variance of a response taken from {variance}, {design}.",
        args);
}

}  // namespace sorvelt::cluster
