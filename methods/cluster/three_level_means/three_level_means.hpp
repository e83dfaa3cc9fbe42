#pragma once
// "cluster-three-level-means": a two-group trial of a continuous outcome
// whose participants sit in level-2 units within level-3 units, with the
// treatment assigned at level 3, level 2 or level 1, by Zur, Ruv & Vodir's
// mixed-model z-test. The method hands the shared three-level design its
// outcome: the difference in means δ and the total standard deviation σ of
// a level-1 response, so that the standard error is σ·√v with the design's
// variance multiplier v. Solved for the level-3 units or the level-1 units
// per level-2 unit by the continuous search.
//
// Accuracy: the power is the normal frame power, exact to rounding; against
// R's pwr.norm.test on δ/se (tests/reference/) every power agrees within
// 1e-12.

#include <expected>
#include <optional>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::cluster {

class ClusterThreeLevelMeans final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in three_level_means_schema.cpp.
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
    // Defined beside the published examples (three_level_means_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in three_level_means_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::cluster
