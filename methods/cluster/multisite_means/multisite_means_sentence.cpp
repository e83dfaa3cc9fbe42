// The justification sentence of "cluster-multisite-means": the sites and
// their participants, the average difference, the within-site standard
// deviation, the variance of the effect across sites and the analysis.

#include "core/i18n/render.hpp"
#include "methods/cluster/multisite_means/multisite_means.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::cluster {
namespace {

using i18n::Arg;
using multisite_means::per_site_axis_id;
using multisite_means::sites_axis_id;
using reads::num_or_nan;

// Reported choices, sizes and values become one sentence, put together from small clauses that are
// rendered first and inserted into a template. one_sided settles the sidedness from the frame
// before the tails, because any frame other than the two-sided equality one is one-sided whatever
// the tails say. Missing choices fall back to a two-sided t test.
bool one_sided(const Reported& reported) {
    return reported.choice("frame", "equality_two_sided") != "equality_two_sided" ||
           reported.choice("tails", "two_sided") == "one_sided";
}

}  // namespace

std::string ClusterMultisiteMeans::justification(const CanonicalSet& values, const DesignSize& size,
                                                 const Reported& reported, double achieved) const {
    // The analysed sites give both the count in the sentence and the degrees of freedom, so 15
    // sites read as 14 degrees of freedom.
    const std::int64_t sites = size.analysed(sites_axis_id).value_or(0);
    // Only the exact id z selects the normal wording; any other value is described as the t test.
    const std::string analysis =
        reported.choice("analysis", "t_sites") == "z"
            ? i18n::render("kernel.cluster-multisite-means.clause.analysis.z",
                           "the normal approximation")
            : i18n::render("kernel.cluster-multisite-means.clause.analysis.t_sites",
                           "a t test on {df} degree{df||s} of freedom",
                           {{"df", Arg::integer(sites - 1)}});
    const std::string sided =
        one_sided(reported)
            ? i18n::render("kernel.cluster-multisite-means.clause.sided.one", "one-sided")
            : i18n::render("kernel.cluster-multisite-means.clause.sided.two", "two-sided");
    // {recruited} follows "arm" without a space because the clause brings its own, and an empty
    // clause then leaves "arm, to detect". The count per site is passed as display text since it
    // need not be whole, while the sites are an integer. The variance is the canonical one, so a
    // standardised entry of 0.05 at sd 2 reads as 0.2.
    return i18n::render(
        "kernel.cluster-multisite-means.sentence",
        "A multisite trial requires {sites} site{sites||s} of {per_site} participant{per_site||s} "
        "each, half to each "
        "arm{recruited}, to detect an average difference in means of {delta} with {power}% power "
        "at a {sided} significance level of {alpha}, the within-site standard deviation {sd} and "
        "the treatment effect varying across sites with variance {variance}, by {analysis} on the "
        "average effect (Duduvovazi & Zov 2000; Riredezu & Zavuzizava 2016 §6.3).",
        {{"sites", Arg::integer(sites)},
         {"per_site", Arg::from(size.shown(per_site_axis_id).value_or(""))},
         {"recruited", Arg::from(multisite_means::recruited_clause(size, reported))},
         {"delta", Arg::from(reported.quote("difference", num_or_nan(values.nums, "difference")))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         sentence::alpha_arg(values),
         {"sd", Arg::from(reported.quote("sd", num_or_nan(values.nums, "sd")))},
         {"variance", Arg::num(num_or_nan(values.nums, "treatment_by_site_variance"))},
         {"analysis", Arg::from(analysis)}});
}

}  // namespace sorvelt::cluster
