#pragma once
// "cluster-parallel-survival": a two-arm trial that randomises whole
// clusters and compares the time to an event by the log-rank test. The
// events the test needs are Freedman's, and clustering inflates them by the
// design effect 1 + (m − 1)ρ, ρ the intracluster correlation of the event
// indicator (Xie and Waksman). The design is stated by the proportions still
// event-free at the end of the trial: under exponential survival S₂ = S₁^HR,
// and the events expected are K·m·(1 − S₁) + r·K·m·(1 − S₂). Solved for the
// clusters per arm or for the average participants per cluster.
//
// The power counts only the tail in the direction of the effect, Freedman's
// convention: Φ(√(E/D · r(1 − HR)²/(1 + r·HR)²) − z(1 − α/2)), which tends
// to α/2 as HR tends to 1.
//
// Accuracy: a closed form over the normal law (about 1e-15 relative);
// against R's pnorm and the events of rpact's Freedman computation
// (tests/reference/), 64 powers agree within 1e-14 and the sizes on both
// axes exactly.

#include <expected>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::cluster {

namespace parallel_survival {

// What power and the derived rows share.
struct Design {
    double hazard_ratio;
    double allocation_ratio;
    double design_effect;
    // Both arms.
    double expected_events;
};

// The inputs in their fixed order (survival_control, hazard_ratio, the
// allocation 1 when absent, icc, the sizes clusters_per_arm and
// cluster_size), checked in their order: 0 < S₁ < 1, HR > 0, HR not within
// 1e-12 of 1, 0 ≤ ρ < 1, at least two clusters per arm and one participant
// per cluster.
std::expected<Design, ComputeError> read(const IdMap<double>& nums, const IdMap<double>& sizes);

}  // namespace parallel_survival

class ClusterParallelSurvival final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in parallel_survival_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // None: the hazard ratio is searched for without a null of its own.
    std::optional<EffectNull> effect_null() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The few-clusters warning in the normal approximation's wording.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (parallel_survival_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in parallel_survival_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::cluster
