// The justification sentence of "cluster-matched-means": the pairs or strata
// of clusters, the participants per cluster and the within- and between-
// cluster standard deviations.

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/cluster/matched_means/matched_means.hpp"
#include "methods/cluster/matched_parts.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::cluster {
namespace {

using i18n::Arg;
using matched_means::pairs_axis_id;
using reads::num_or_nan;

}  // namespace

// Builds the sentence from named arguments, so a placeholder and its argument must keep the same
// name when either is edited. The wording of the balancing comes from wording_under, and the
// numbers come from the solved size and the reported rows.
std::string ClusterMatchedMeans::justification(const CanonicalSet& values, const DesignSize& size,
                                               const Reported& reported, double achieved) const {
    // A size without analysed pairs reads as 0 here, so the sentence is still rendered instead of
    // reading an empty optional.
    const std::int64_t pairs = size.analysed(pairs_axis_id).value_or(0);
    // The fallback "matched_pair" is the schema's default, so an unset choice is worded as the
    // design the form shows.
    const matched_means::Wording words = matched_means::wording_under(
        "kernel.cluster-matched-means", reported.choice("cluster_design", "matched_pair"), pairs);
    // The note on recruitment is given the number of clusters, twice the pairs: 30 pairs make 60
    // clusters, and at 20 participants per cluster the note reads 1200 in all. quote takes the
    // text already shown to the user where a row has one, so √0.48 appears as 0.6928.
    return i18n::render(
        "kernel.cluster-matched-means.sentence",
        "A {design} cluster-randomised trial requires {units} with {per_cluster} "
        "participant{per_cluster||s} "
        "measured in each{recruited}, to detect a difference of {delta} between the group means "
        "with {power}% power at a {sided} significance level of {alpha}, assuming a "
        "within-cluster standard deviation of {sd_within} and a between-cluster standard "
        "deviation {within} of {sd_between}. The size follows Ruda, Vodi, Vazu and Zodovazozo's "
        "Equation 15.6.",
        {sentence::sided_arg(reported),
         {"design", Arg::from(words.design)},
         {"units", Arg::from(words.units)},
         {"per_cluster", Arg::from(size.shown(cluster_size_axis_id).value_or(""))},
         {"recruited", Arg::from(participants_note(reported, size, counts::sum(pairs, pairs)))},
         {"delta", Arg::from(reported.quote("difference", num_or_nan(values.nums, "difference")))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"sd_within",
          Arg::from(reported.quote("sd_within", num_or_nan(values.nums, "sd_within")))},
         {"within", Arg::from(words.within)},
         {"sd_between", Arg::from(reported.quote("sd_between_pair",
                                                 num_or_nan(values.nums, "sd_between_pair")))}});
}

}  // namespace sorvelt::cluster
