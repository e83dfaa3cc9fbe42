#pragma once
// "cluster-parallel-proportions": a two-arm trial that randomises whole
// clusters and compares the proportions of a binary outcome recorded on the
// participants inside them, by a z test on the difference with each arm's
// binomial variance inflated by the design effect 1 + (m − 1)ρ; the null
// standard error is unpooled, or pooled under the two-sided test of
// equality. Solved for the clusters per arm (the control arm's; the
// treatment arm holds r times as many) or for the average participants per
// cluster.
//
// Accuracy: closed forms over the normal law (about 1e-15 relative);
// against R's power.prop.test for the pooled form and R's pnorm for the
// unpooled one (tests/reference/), 160 powers agree within 1e-15 and the
// sizes on both axes exactly.

#include <expected>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::cluster {

namespace parallel_proportions {

// The power of the z test under the analysis for the control proportion
// p_c, the treatment proportion p_t, the allocation ratio r and the
// variance factor f = (1 + (m − 1)ρ)/(K·m): the standard error
// √(f·p_t(1 − p_t)/r + f·p_c(1 − p_c)), and under the null either the same
// or, pooled, √(p̄(1 − p̄)·f·(1/r + 1)) at p̄ = (r·p_t + p_c)/(r + 1).
double frame_power(bool pooled, const Analysis& analysis, double p_control, double p_treatment,
                   double r, double f);

}  // namespace parallel_proportions

class ClusterParallelProportions final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in parallel_proportions_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The inputs in their order (p_control, difference, icc, the sizes),
    // the control proportion strictly inside (0, 1), the treatment
    // proportion too, 0 ≤ ρ < 1, two clusters per arm, one participant per
    // cluster, then the variance form.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // On cluster_size only, for ρ > 0: the power at the variance factor ρ/K
    // that an unbounded cluster size leaves.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    // The few-clusters warning, in the normal approximation's wording.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (parallel_proportions_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in parallel_proportions_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::cluster
