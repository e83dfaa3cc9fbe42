#pragma once
// "cluster-partially-nested-proportions": a two-arm trial of a binary
// outcome in which only the treated arm is clustered, by Riredezu and Wong's
// model: the treated arm's binomial variance P₁(1 − P₁), inflated by its
// design effect 1 + (m̄ − 1)ρ over k clusters of m̄, against the control arm's
// plain binomial variance P₂(1 − P₂) over N₂. Tested by the normal
// approximation; solved for the treated arm's clusters or the control arm's
// participants, both used unrounded.
//
// Accuracy: a closed form over the normal law (about 1e-15 relative);
// against R's pnorm and qnorm (tests/reference/), the powers agree within
// 1e-14 and the sizes exactly.

#include <expected>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::cluster {

namespace partially_nested_proportions {

// What power and the ceilings share.
struct Design {
    double p_treatment;
    double p_control;
    // Of the estimated difference: P₂(1 − P₂)/N₂ + treated.
    double variance;
    // The treated arm's part, DE·P₁(1 − P₁)/(k·m̄).
    double treated;
};

// The inputs in their fixed order (p_control, difference, icc, cluster_size;
// the sizes clusters and individuals), checked in their order: 0 < P₁ < 1,
// 0 ≤ ρ < 1, m̄ ≥ 1, k ≥ 1, N₂ ≥ 1.
std::expected<Design, ComputeError> read(const IdMap<double>& nums, const IdMap<double>& sizes);

}  // namespace partially_nested_proportions

class ClusterPartiallyNestedProportions final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in partially_nested_proportions_schema.cpp.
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
    // Defined beside the published examples (partially_nested_proportions_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in partially_nested_proportions_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::cluster
