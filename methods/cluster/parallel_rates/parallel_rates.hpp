#pragma once
// "cluster-parallel-rates": a two-arm trial that randomises whole clusters
// and counts events over the person-time observed in each, comparing the
// two event rates by a z test of their difference. The between-cluster
// variation is the coefficient of variation k of the true cluster rates
// (Hayes and Bennett), and the variance of the difference is
// [k²λ₁² + λ₁/M]/b + [k²λ₂² + λ₂/M]/(r·b), b the clusters per arm less one
// (Hayes and Bennett) or the clusters per arm themselves (Ruda). Solved for
// the clusters per arm or for the person-time each cluster contributes.
// Matched-pair and stratified allocation change the wording only: the
// coefficient of variation entered is then the one within a pair or stratum.
//
// Accuracy: a closed form over the normal law (about 1e-15 relative);
// against R's pnorm and qnorm (tests/reference/), 72 powers agree within
// 1e-14, the clusters per arm exactly and the person-time to 1e-9 relative.

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::cluster {

namespace parallel_rates {

// The size axis of the person-time observed in each cluster.
inline constexpr std::string_view person_time_axis_id = "person_years_per_cluster";

// What power reads: the difference λ₂ − λ₁ and its standard error.
struct Design {
    double difference;
    double se;
};

// The inputs in their fixed order (rate_control, rate_treatment, rate_cv,
// the sizes clusters_per_arm and person_years_per_cluster; the allocation 1
// when absent), checked in their order: both rates above 0, k ≥ 0, some
// person-time, equal arms for matched pairs, and enough clusters for the
// divisor (2 with K − 1, 1 with K).
std::expected<Design, ComputeError> read(const PowerContext& ctx);

}  // namespace parallel_rates

class ClusterParallelRates final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in parallel_rates_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    // The treated rate, whose null is the control rate.
    std::string_view effect_param() const override;
    std::optional<EffectNull> effect_null_at(const IdMap<double>& nums) const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The few-clusters warning, with Ruda's divisor only: the other divisor
    // already pays for estimating the variation from few clusters.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (parallel_rates_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in parallel_rates_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::cluster
