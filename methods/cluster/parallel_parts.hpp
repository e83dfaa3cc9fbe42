#pragma once
// What the parallel cluster-randomised designs share: their size axes (the
// control arm's clusters, and the average participants per cluster), their
// target list, the whole cluster counts that rows and sentences state, the
// rows of the design effect and the sizes it implies, and the parenthesis
// after the participants per cluster in a sentence.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/design_size.hpp"
#include "core/values/size_axis.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt::cluster {

inline constexpr std::string_view clusters_axis_id = "clusters_per_arm";
inline constexpr std::string_view cluster_size_axis_id = "cluster_size";

// A size standing for one grown without bound: a power ceiling is read
// there when the engine asks for it while solving that axis, which then has
// no size of its own.
inline constexpr double unbounded_size = 1e9;

// The modifiers the parallel designs of means and proportions admit.
inline constexpr std::array<std::string_view, 8> parallel_admitted = {
    "posterior_error", "frame",   "multiplicity", "fdr",
    "allocation",      "dropout", "nonadherence", "assurance",
};

// The control arm's clusters: whole, never inflated for dropout (the
// treatment arm holds r times as many, r the allocation ratio).
SizeAxis clusters_axis();
// The average participants per cluster, the same in both arms: not whole,
// inflated for dropout, with the method's default.
SizeAxis cluster_size_axis(double default_size);

// The six targets in their order: sample size, power and detectable effect
// offered; precision and duration refused with the method's reasons, and
// assurance with the reason the modifiers it admits call for.
std::vector<TargetAvailability> targets(std::string_view precision_reason,
                                        std::span<const std::string_view> admitted,
                                        std::string_view duration_reason);

// What a parallel design reads beside its effect: the intracluster
// correlation, the allocation ratio (1 when absent), the clusters per arm and
// the participants per cluster. The three that are required are refused when
// missing, in that order; the design checks their values itself
// (design_checks.hpp), among its own inputs.
struct Clustering {
    double icc;
    double allocation_ratio;
    double clusters;
    double cluster_size;
};
std::expected<Clustering, ComputeError> read_clustering(const IdMap<double>& nums,
                                                        const IdMap<double>& sizes);

// |r − 1| > 1e-12: the allocation ratio r counts as unequal.
bool unequal_allocation(double r);

// The whole clusters of both arms for k control clusters (a real size
// during a search) at allocation ratio r: ⌈k − 1e-9⌉ and ⌈r·k − 1e-9⌉.
struct Clusters {
    double control;
    double treatment;
    // |r − 1| > 1e-12: the treatment arm's count is stated apart.
    bool unequal;

    double total() const { return control + treatment; }
};
Clusters clusters(double k, double r);

// The same for the analysed whole count of a result, as the sentences state it.
struct ClusterCounts {
    std::int64_t control;
    std::int64_t treatment;
    std::int64_t total;
    bool unequal;
};
ClusterCounts cluster_counts(std::int64_t k, double r);

// The labels of the design-effect rows, rendered under each method's keys.
struct SizeRowLabels {
    std::string design_effect;
    std::string clusters_treatment;
    std::string clusters_total;
    std::string participants_total;
    std::string effective_sample_size;
    std::string effective_sample_size_ceiling;
};

// The six labels of the parallel designs of means and of proportions, under
// the method's keys "<prefix>.derived.<row id>" (prefix "kernel.<method id>").
SizeRowLabels size_row_labels_under(const std::string& prefix);

// "design_effect" 1 + (m − 1)ρ at the whole cluster size m; then, with a
// size for the clusters axis, "clusters_treatment" (unequal allocation
// only), "clusters_total", "participants_total" (m times the clusters) and,
// when the relative-efficiency factor is defined, "effective_sample_size"
// (the participants over the design effect times that factor) and, for
// ρ > 0, "effective_sample_size_ceiling" (the clusters over ρ).
struct SizeRowInputs {
    double icc;
    double whole_cluster_size;
    // 1 for equal clusters; absent where uneven clusters leave it undefined.
    std::optional<double> relative_efficiency;
    double allocation_ratio;
    const IdMap<double>& sizes;
};
std::vector<DerivedExtra> size_rows(const SizeRowInputs& in, SizeRowLabels labels);

// The arms of a sentence under the method's keys "<prefix>.clause.arms.equal"
// ("12 clusters per arm (24 in all)") and "<prefix>.clause.arms.unequal" ("10
// control clusters and 20 treatment clusters (30 in all)").
std::string arms_clause_under(const std::string& prefix, const ClusterCounts& c);

// The note of the power ceiling on the cluster size, under the method's key
// "<prefix>.ceiling.cluster_size": at k clusters per arm the between-cluster
// share of the variance (ICC icc) remains however large the clusters grow.
std::string cluster_size_ceiling_under(const std::string& prefix, double k, double icc);

// The parenthesis after the participants per cluster: " (600 in all)" from
// the row "participants_total" as the assumption table shows it, with the
// numbers to recruit per cluster and in all when dropout inflated the
// cluster size; empty without that row.
std::string participants_note(const Reported& reported, const DesignSize& size,
                              std::int64_t clusters_total);

}  // namespace sorvelt::cluster
