#pragma once
// "cluster-three-level-proportions": the binary-outcome twin of the
// three-level means method. Participants sit in level-2 units within level-3
// units, the treatment is assigned at level 3, level 2 or level 1, and the
// two-proportion z-test takes its two standard errors — under the null from
// the pooled proportion, under the alternative from the groups' Bernoulli
// variances — from the shared design's variance factor per control level-1
// unit, B = f/n (Zur, Ruv & Vodir). Solved for the level-3 units or the
// level-1 units per level-2 unit by the continuous search.
//
// Accuracy: the power is closed form, exact to rounding; against R's
// power.prop.test(strict = TRUE) at the effective size n/f (equal
// allocation) and the closed form with pnorm (unequal) in tests/reference/,
// every power agrees within 1e-12.

#include <expected>
#include <optional>
#include <vector>

#include "core/contract/analysis.hpp"
#include "core/contract/method.hpp"

namespace sorvelt::cluster {

namespace three_level_proportions {

// The power of the two-proportion z-test for P₁ against P₂ under the
// allocation ratio r, with B the variance factor per control level-1 unit:
// p̄ = (r·P₁ + P₂)/(r + 1), se₀ = √((1 − p̄)·(1/r + 1)·p̄·B), se₁ =
// √((P₁(1 − P₁)/r + P₂(1 − P₂))·B), under the analysis's frame.
double power_at(double p1, double p2, double r, double b, const Analysis& analysis);

}  // namespace three_level_proportions

class ClusterThreeLevelProportions final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in three_level_proportions_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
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
    // Defined beside the published examples (three_level_proportions_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in three_level_proportions_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::cluster
