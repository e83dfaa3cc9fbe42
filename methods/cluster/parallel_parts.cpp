/*
 * Supplies what parallel cluster-randomised methods share, from the size axes of the schema to the
 * phrases of the sentence. A cluster count k always means the control arm; the treatment arm is
 * the allocation ratio times k. Power calculations take the sizes from read_clustering as entered,
 * while the derived rows and the sentence go through clusters and cluster_counts, which make them
 * whole. The functions that take a prefix build their message keys from it, so each method can
 * have its own wording. No state is kept between calls.
 */
#include "methods/cluster/parallel_parts.hpp"

#include <cmath>
#include <utility>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::cluster {

SizeAxis clusters_axis() {
    // A between-cluster comparison: two clusters per arm at least.
    SizeAxis axis =
        SizeAxis::participants(clusters_axis_id,
                               "Clusters per arm (control arm when allocation is unequal)")
            .at_least(2);
    // Dropout takes participants, not clusters. Its inflation therefore falls on the cluster size,
    // and applying it here as well would count it twice.
    axis.attrition_applies = false;
    return axis;
}

SizeAxis cluster_size_axis(double default_size) {
    SizeAxis axis =
        SizeAxis::participants(cluster_size_axis_id, "Average participants per cluster");
    // The size is an average over clusters, so a solved value such as 19.5 is meaningful and is
    // not forced to a whole number.
    axis.whole = false;
    axis.default_value = default_size;
    return axis;
}

// Both reasons are copied into strings, so the views need to last only for the call. The first
// three targets are offered and carry no reason.
std::vector<TargetAvailability> targets(std::string_view precision_reason,
                                        std::span<const std::string_view> admitted,
                                        std::string_view duration_reason) {
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false, std::string(precision_reason)},
        sorvelt::targets::assurance_entry(admitted),
        {InferenceTarget::duration, false, std::string(duration_reason)},
    };
}

std::expected<Clustering, ComputeError> read_clustering(const IdMap<double>& nums,
                                                        const IdMap<double>& sizes) {
    const auto icc = inputs::required(nums, "icc");
    if (!icc) return std::unexpected(icc.error());
    const double r = reads::allocation_ratio(nums);
    const auto k = inputs::required(sizes, clusters_axis_id);
    if (!k) return std::unexpected(k.error());
    const auto m = inputs::required(sizes, cluster_size_axis_id);
    if (!m) return std::unexpected(m.error());
    return Clustering{*icc, r, *k, *m};
}

// The tolerance keeps a ratio with rounding noise, such as 1 + 1e-13, from being described as
// unequal allocation.
bool unequal_allocation(double r) {
    return std::fabs(r - 1) > 1e-12;
}

// The ratio multiplies k before anything is made whole, so a fraction in k still counts towards
// the treatment arm: 4.5 control clusters at 1.5 give 6.75, and only then a whole number.
Clusters clusters(double k, double r) {
    const double control = arm_counts::whole_count(k);
    return {control, arm_counts::whole_count(r * k), unequal_allocation(r)};
}

// The integer counterpart of clusters for the sentence, where k is already whole: 4 at a ratio of
// 1.5 gives 6 and a total of 10.
ClusterCounts cluster_counts(std::int64_t k, double r) {
    const auto treatment =
        counts::whole(r * static_cast<double>(k));
    return {k, treatment, counts::sum(k, treatment), unequal_allocation(r)};
}

// Rows are added in display order and building stops at the first missing ingredient: without a
// cluster count only the design effect is returned, and without a relative efficiency nothing
// after the participants. The labels are taken by value because each one is moved into its row.
std::vector<DerivedExtra> size_rows(const SizeRowInputs& in, SizeRowLabels labels) {
    const double m = in.whole_cluster_size;
    // Clusters of one give exactly 1, whatever the ICC; clusters of 20 at 0.05 give 1.95.
    const double design_effect = 1 + (m - 1) * in.icc;
    std::vector<DerivedExtra> rows;
    rows.push_back({"design_effect", std::move(labels.design_effect), design_effect});
    const auto k = in.sizes.find(clusters_axis_id);
    if (k == in.sizes.end()) return rows;

    const Clusters c = clusters(k->second, in.allocation_ratio);
    if (c.unequal)
        rows.push_back({"clusters_treatment", std::move(labels.clusters_treatment), c.treatment});
    rows.push_back({"clusters_total", std::move(labels.clusters_total), counts::total(c.total())});
    const double participants = counts::total(m * c.total());
    rows.push_back({"participants_total", std::move(labels.participants_total), participants});
    // An empty relative efficiency means that the clusters are too uneven for the factor to exist.
    // Going on would dereference an empty optional two lines below.
    if (!in.relative_efficiency) return rows;
    rows.push_back({"effective_sample_size", std::move(labels.effective_sample_size),
                    participants / (design_effect * *in.relative_efficiency)});
    // As m grows, m × clusters / (1 + (m − 1)ρ) tends to clusters/ρ, for example 10/0.05 = 200. At
    // an ICC of 0 there is no limit, and the division would be by zero.
    if (in.icc > 0) {
        rows.push_back({"effective_sample_size_ceiling",
                        std::move(labels.effective_sample_size_ceiling), c.total() / in.icc});
    }
    return rows;
}

// The labels are filled by position, so their order must follow the fields of SizeRowLabels; a
// swap would still compile and put texts on the wrong rows.
SizeRowLabels size_row_labels_under(const std::string& prefix) {
    return {
        i18n::render(prefix + ".derived.design_effect",
                     "Design effect, 1 + (m − 1)ρ — the factor by which clustering inflates the "
                     "variance"),
        i18n::render(prefix + ".derived.clusters_treatment",
                     "Clusters in the treatment arm (implied by the allocation ratio)"),
        i18n::render(prefix + ".derived.clusters_total", "Clusters in total"),
        i18n::render(prefix + ".derived.participants_total",
                     "Participants in total, clusters times cluster size"),
        i18n::render(prefix + ".derived.effective_sample_size",
                     "Participants an individually randomised trial would have needed for the "
                     "same information — the total divided by the design effect"),
        i18n::render(prefix + ".derived.effective_sample_size_ceiling",
                     "Most information this many clusters can ever give, however large they are "
                     "— the equivalent of 1/ρ participants per cluster"),
    };
}

// The choice follows the ratio, not the counts, so arms with an unequal ratio are named separately
// even when both come to the same whole number.
std::string arms_clause_under(const std::string& prefix, const ClusterCounts& c) {
    using i18n::Arg;
    if (c.unequal) {
        return i18n::render(prefix + ".clause.arms.unequal",
                            "{clusters} control cluster{clusters||s} and {treatment} treatment "
                            "cluster{treatment||s} "
                            "({total} in all)",
                            {{"clusters", Arg::integer(c.control)},
                             {"treatment", Arg::integer(c.treatment)},
                             {"total", Arg::integer(c.total)}});
    }
    return i18n::render(prefix + ".clause.arms.equal",
                        "{clusters} cluster{clusters||s} per arm ({total} in all)",
                        {{"clusters", Arg::integer(c.control)}, {"total", Arg::integer(c.total)}});
}

// k is passed as a real number because the ceiling can be asked for at a fractional number of
// clusters during a search.
std::string cluster_size_ceiling_under(const std::string& prefix, double k, double icc) {
    using i18n::Arg;
    return i18n::render(
        prefix + ".ceiling.cluster_size",
        "at {clusters} cluster{clusters||s} per arm the participants per cluster can grow "
        "without bound and the between-cluster share of the variance (ICC {icc}) "
        "remains; add clusters",
        {{"clusters", Arg::real(k)}, {"icc", Arg::real(icc)}});
}

// Returns an empty string when no participant total was reported, so the caller's sentence closes
// up around it. The recruited figures are added only when the design has a recruited cluster size.
std::string participants_note(const Reported& reported, const DesignSize& size,
                              std::int64_t clusters_total) {
    const auto total = reported.display("participants_total");
    if (!total) return {};
    std::optional<std::pair<std::int64_t, std::int64_t>> recruited;
    if (const auto per_cluster = size.recruited(cluster_size_axis_id)) {
        // Multiplying as doubles avoids signed integer overflow, which is undefined, for very
        // large designs. 22 per cluster over 10 clusters gives 220.
        const double in_all =
            static_cast<double>(*per_cluster) * static_cast<double>(clusters_total);
        recruited.emplace(*per_cluster, counts::whole(in_all));
    }
    return sentence::note(*total, recruited, sentence::Per::cluster);
}

}  // namespace sorvelt::cluster
