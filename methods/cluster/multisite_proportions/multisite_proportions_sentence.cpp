// The justification sentence of "cluster-multisite-proportions": the sites
// and their participants, the average odds ratio against the control
// proportion, the variance of the log odds ratio across sites and the
// standard error the z test is sized with.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/cluster/multisite_means/multisite_means.hpp"
#include "methods/cluster/multisite_proportions/multisite_proportions.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::cluster {
namespace {

using i18n::Arg;
using multisite_means::per_site_axis_id;
using multisite_means::sites_axis_id;
using reads::num_or_nan;

// A frame other than equality_two_sided makes the claim one-sided whatever tails says, and tails
// decides only within the equality frame. The second argument of each choice() is the default, so
// with neither choice present the result is false and the sentence says two-sided.
bool one_sided(const Reported& reported) {
    return reported.choice("frame", "equality_two_sided") != "equality_two_sided" ||
           reported.choice("tails", "two_sided") == "one_sided";
}

}  // namespace

// The translated clauses are rendered first because the sentence takes them as finished text. The
// power quoted is the achieved argument, so nothing is recomputed here.
std::string ClusterMultisiteProportions::justification(const CanonicalSet& values,
                                                       const DesignSize& size,
                                                       const Reported& reported,
                                                       double achieved) const {
    // Only the exact value mql1 selects the MQL wording. An absent or unknown estimation reads as
    // PQL, and the power must treat it the same way or the sentence would name the wrong standard
    // error.
    const std::string estimation =
        reported.choice("estimation", "pql2") == "mql1"
            ? i18n::render("kernel.cluster-multisite-proportions.clause.estimation.mql1",
                           "the first-order MQL standard error")
            : i18n::render("kernel.cluster-multisite-proportions.clause.estimation.pql2",
                           "the second-order PQL standard error, 1.1 times the first-order MQL "
                           "one");
    const std::string sided =
        one_sided(reported)
            ? i18n::render("kernel.cluster-multisite-proportions.clause.sided.one", "one-sided")
            : i18n::render("kernel.cluster-multisite-proportions.clause.sided.two", "two-sided");
    // The canonical effect is a logarithm, so exp() brings it back to the odds ratio readers
    // expect: ln 0.4595 = −0.7777 is quoted as 0.4595. The placeholders in the template must match
    // the argument names below, including the two supplied by the power_arg and alpha_arg helpers.
    // A sites axis without an analysed size prints as 0.
    return i18n::render(
        "kernel.cluster-multisite-proportions.sentence",
        "A multisite trial requires {sites} site{sites||s} of {per_site} participant{per_site||s} "
        "each, half to each "
        "arm{recruited}, to detect an average odds ratio of {odds_ratio} against a control "
        "proportion of {p_c} with {power}% power at a {sided} significance level of {alpha}, the "
        "log odds ratio varying across sites with variance {variance}, by a z test on the average "
        "log odds ratio with {estimation} (Riredezu & Zavuzizava 2016 §6.4).",
        {{"sites", Arg::integer(size.analysed(sites_axis_id).value_or(0))},
         {"per_site", Arg::from(size.shown(per_site_axis_id).value_or(""))},
         {"recruited", Arg::from(multisite_means::recruited_clause(size, reported))},
         {"odds_ratio", Arg::from(reported.quote(
                            "odds_ratio", std::exp(num_or_nan(values.nums, "log_odds_ratio"))))},
         {"p_c", Arg::from(reported.quote("p_control", num_or_nan(values.nums, "p_control")))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         sentence::alpha_arg(values),
         {"variance", Arg::num(num_or_nan(values.nums, "treatment_by_site_variance"))},
         {"estimation", Arg::from(estimation)}});
}

}  // namespace sorvelt::cluster
