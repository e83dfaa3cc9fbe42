// The justification sentence of "cluster-stepped-wedge-rates": the clusters
// and participants the trial needs, the change in the event rate it detects
// and its ratio, the ICC and the formula of the variance of an observation,
// then the stepped-wedge design clause.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/cluster/stepped_wedge_rates/stepped_wedge_rates.hpp"
#include "methods/cluster/stepped_wedge_reporting.hpp"

namespace sorvelt::cluster {
namespace {

using i18n::Arg;

// Branches as `sigma2` does, with the square-root wording for any other option, so the sentence
// names the formula that was actually applied.
std::string variance_clause(std::string_view option) {
    if (option == "group_average") {
        return i18n::render("kernel.cluster-stepped-wedge-rates.clause.variance.group_average",
                            "the average of the two rates");
    }
    if (option == "null") {
        return i18n::render("kernel.cluster-stepped-wedge-rates.clause.variance.null",
                            "the control rate");
    }
    return i18n::render("kernel.cluster-stepped-wedge-rates.clause.variance.sqrt_average",
                        "the squared average of the two rates' square roots");
}

}  // namespace

std::string ClusterSteppedWedgeRates::justification(const CanonicalSet& values,
                                                    const DesignSize& size,
                                                    const Reported& reported,
                                                    double achieved) const {
    const auto l2 = values.nums.find("rate_control");
    const auto d = values.nums.find("difference");
    // Both values are needed before either rate is quoted; if one is absent, both rates and the
    // ratio become NaN instead of dereferencing a missing entry.
    const bool known = l2 != values.nums.end() && d != values.nums.end();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const double control = known ? l2->second : nan;
    const double treatment = known ? l2->second + d->second : nan;
    // The shared design supplies the common arguments, such as sizes, power and design clause; the
    // ones below add what is particular to rates.
    std::vector<i18n::NamedArg> args =
        stepped_wedge::sentence_args(values, size, reported, achieved);
    // The control rate was an input, so it is quoted by way of the reported values. The treatment
    // rate and the ratio are computed here, since the canonical set carries only the difference.
    args.push_back({"rate_control", Arg::from(reported.quote("rate_control", control))});
    args.push_back({"rate_treatment", Arg::num(treatment)});
    // Recomputed from the two rates even if the user typed a ratio: 1.2 / 1.5 = 0.8.
    args.push_back({"ratio", Arg::num(treatment / control)});
    args.push_back(
        {"variance", Arg::from(variance_clause(reported.choice("variance", "sqrt_average")))});
    // Argument names above must match the placeholders in this template. The {clusters||s} form
    // picks the ending by the count, so 11 gives "clusters".
    return i18n::render(
        "kernel.cluster-stepped-wedge-rates.sentence",
        "A trial requires {clusters} cluster{clusters||s} ({total} participant{total||s} in all) "
        "to detect a change in "
        "the event rate from {rate_control} under control to {rate_treatment} under treatment (a "
        "rate ratio of {ratio}) with {power}% power at a significance level of {alpha}, with an "
        "intracluster correlation of {icc} and the variance of an observation taken as "
        "{variance}, {design}.",
        args);
}

}  // namespace sorvelt::cluster
