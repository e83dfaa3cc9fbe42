#pragma once
// "cluster-parallel-means": a two-arm trial that randomises whole clusters
// and compares the group means of a continuous outcome measured on the
// participants inside them. Each participant's variance is inflated by the
// design effect 1 + (m − 1)ρ and, for clusters of uneven size, by the
// relative-efficiency factor 1/(1 − CV²λ(1 − λ)), λ = ρm/(ρm + 1 − ρ); the
// comparison is a t test on the subject-level or the cluster-level degrees
// of freedom, or a z test, under every analysis frame. Solved for the
// clusters per arm (the control arm's; the treatment arm holds r times as
// many) or for the average participants per cluster.
//
// Accuracy: the power is the engine's noncentral t (about 1e-13 absolute) or
// normal (about 1e-15 relative) frame power; against R's power.t.test,
// pwr.norm.test and pt (tests/reference/), 160 powers agree within 5e-12
// and the sizes on both axes exactly.

#include <expected>
#include <optional>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::cluster {

namespace parallel_means {

// What power and the ceiling share.
struct Design {
    // Absent for the z analysis.
    std::optional<double> df;
    double difference;
    // √(V/N₁ + V/N₂), V = σ²·(1 + (m − 1)ρ)·F.
    double se;
};

// The inputs in their fixed order (difference, sd, icc, the sizes
// clusters_per_arm and cluster_size; cluster_size_cv 0 and the allocation
// 1 when absent), checked in their order: σ > 0, 0 ≤ ρ < 1, CV ≥ 0, at least
// two clusters per arm, at least one participant per cluster, at least one
// degree of freedom, and clusters even enough for the relative-efficiency
// factor to exist (CV²λ(1 − λ) < 1).
std::expected<Design, ComputeError> read(const PowerContext& ctx);

// 1/(1 − CV²λ(1 − λ)) at cluster size m, or nothing once CV²λ(1 − λ) ≥ 1,
// where the factor turns infinite or negative.
std::optional<double> relative_efficiency(double cv, double icc, double m);

}  // namespace parallel_means

class ClusterParallelMeans final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in parallel_means_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // On cluster_size only, for ρ > 0: the power as m grows without bound,
    // at se∞ = σ·√(ρ/K + ρ/(rK)); the t power on the cluster-level degrees
    // of freedom under that analysis, the normal power otherwise.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    // The few-clusters warning pointing to the cluster-level t, unless that
    // is the analysis chosen.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (parallel_means_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in parallel_means_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::cluster
