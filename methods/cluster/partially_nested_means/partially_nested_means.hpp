#pragma once
// "cluster-partially-nested-means": a two-arm trial of a continuous outcome
// in which only the treated arm is clustered (group therapy, classes, a
// clinician's patients) and the control arm is treated individually, by
// Riredezu and Wong's heteroscedastic mixed model. The treated arm's total
// variance is θ times the control arm's σ₂², a share ρ of it between its k
// clusters of average size m̄; the variance of the difference is
// σ₂²/N₂ + σ₂²θ·DE/(k·m̄), DE = 1 + ρ(m̄(1 + CV²) − 1). Tested by z or by t
// on the subject-level degrees of freedom; solved for the treated arm's
// clusters or the control arm's participants, both used unrounded.
//
// Accuracy: the engine's normal (about 1e-15 relative) or noncentral t
// (about 1e-13 absolute) frame power; against R's pwr.t2n.test without
// clustering and the normal closed form with pnorm and qnorm otherwise
// (tests/reference/), the powers agree within 1e-9 and the sizes exactly.

#include <expected>
#include <optional>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::cluster {

namespace partially_nested_means {

// What power and the ceilings share.
struct Design {
    // Absent for the z analysis.
    std::optional<double> df;
    double difference;
    // Of the estimated difference: σ₂²/N₂ + treated.
    double variance;
    // The treated arm's part, σ₂²θ·DE/(k·m̄).
    double treated;
    // σ₂².
    double control_unit;
};

// The inputs in their fixed order (difference, sd_control, variance_ratio,
// icc, cluster_size, then cluster_size_cv 0 when absent; the sizes clusters
// and individuals), checked in their order: σ₂ > 0, θ > 0, 0 ≤ ρ < 1,
// m̄ ≥ 1, k ≥ 1, N₂ ≥ 1, and at least one degree of freedom for the t.
std::expected<Design, ComputeError> read(const PowerContext& ctx);

}  // namespace partially_nested_means

class ClusterPartiallyNestedMeans final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in partially_nested_means_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Along either axis, the normal power at the variance the other arm
    // leaves once this one grows without bound.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (partially_nested_means_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in partially_nested_means_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::cluster
