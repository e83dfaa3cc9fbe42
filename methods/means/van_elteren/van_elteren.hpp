#pragma once
// "means-van-elteren": a two-arm trial randomised and analysed within strata
// by the van Elteren stratified Wilcoxon–Mann–Whitney test, the same
// allocation ratio in every stratum, sized by Zhao's Method B: Noether's
// normal approximation on the stratum-weighted exceedance probability p with
// the variance taken under the null,
//
//   power = Φ(λ − z) + Φ(−λ − z),  λ = |p − ½|·√(12·T·s·(1 − s)),
//
// T = (1 + r)·N participants in all for N control participants across the
// strata and treatment fraction s = r/(1 + r). The number of strata is
// recorded for the protocol and the sentence; under a common treatment
// fraction it does not enter the size.
//
// Accuracy: that of the normal law, about 1e-15 relative in power; the
// method itself is a large-sample approximation of the rank test.

#include "core/contract/method.hpp"

namespace sorvelt::means::van_elteren {

inline constexpr std::string_view group_id = "effect";

inline constexpr std::string_view size_axis = "participants_per_arm";

}  // namespace sorvelt::means::van_elteren

namespace sorvelt::means {

// The method's own published examples in their published order.
std::vector<Fixture> van_elteren_examples();

class VanElteren final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in van_elteren_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::optional<EffectNull> effect_null() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (van_elteren_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in van_elteren_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
