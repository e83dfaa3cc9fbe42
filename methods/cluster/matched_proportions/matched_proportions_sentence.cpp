// The justification sentence of "cluster-matched-proportions": the pairs or
// strata of clusters, the participants per cluster and the standard deviation
// of the cluster rates.

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/cluster/matched_parts.hpp"
#include "methods/cluster/matched_proportions/matched_proportions.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::cluster {
namespace {

using i18n::Arg;
using matched_means::pairs_axis_id;
using reads::num_or_nan;

}  // namespace

// Each quoted input prefers what the user was shown. In the test, p_control has a row reading "1%"
// and prints that way, while the difference has no row, so its canonical value prints as −0.0025.
std::string ClusterMatchedProportions::justification(const CanonicalSet& values,
                                                     const DesignSize& size,
                                                     const Reported& reported,
                                                     double achieved) const {
    // An absent pairs axis reads as 0 rather than stopping the sentence. The wording and the total
    // below share this count, so they cannot disagree.
    const std::int64_t pairs = size.analysed(pairs_axis_id).value_or(0);
    // The balancing choice changes the units and the within phrase together: 200 becomes 200 pairs
    // of clusters, or 200 clusters per arm when stratified.
    const matched_means::Wording words =
        matched_means::wording_under("kernel.cluster-matched-proportions",
                                     reported.choice("cluster_design", "matched_pair"), pairs);
    // The names in braces must match the arguments below, and per_cluster also decides the plural
    // of participant. The recruited note needs clusters, not pairs, so it gets pairs + pairs: 200
    // pairs give 400 clusters.
    return i18n::render(
        "kernel.cluster-matched-proportions.sentence",
        "A {design} cluster-randomised trial requires {units} with {per_cluster} "
        "participant{per_cluster||s} "
        "observed in each{recruited}, to detect a difference of {delta} from a control "
        "proportion of {p_c} with {power}% power at a {sided} significance level of {alpha}, "
        "assuming a standard deviation of the cluster rates {within} of {sd_between}. The size "
        "follows Ruda, Vodi, Vazu and Zodovazozo's Equation 15.7.",
        {sentence::sided_arg(reported),
         {"design", Arg::from(words.design)},
         {"units", Arg::from(words.units)},
         {"per_cluster", Arg::from(size.shown(cluster_size_axis_id).value_or(""))},
         {"recruited", Arg::from(participants_note(reported, size, counts::sum(pairs, pairs)))},
         {"delta", Arg::from(reported.quote("difference", num_or_nan(values.nums, "difference")))},
         {"p_c", Arg::from(reported.quote("p_control", num_or_nan(values.nums, "p_control")))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"within", Arg::from(words.within)},
         {"sd_between", Arg::from(reported.quote("sd_between_pair",
                                                 num_or_nan(values.nums, "sd_between_pair")))}});
}

}  // namespace sorvelt::cluster
