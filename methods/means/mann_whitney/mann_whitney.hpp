#pragma once
// "means-mann-whitney": a two-arm parallel trial analysed by the Mann–Whitney
// U (Wilcoxon rank-sum) test, sized by either route of rank_routes.hpp under
// an assumed population shape. The size on "participants_per_arm" is the
// control arm's; the treatment arm has allocation_ratio times as many.
//
//   efficiency  the pooled two-sample t test's power at the fractional sizes
//               n1/W and n2/W, under any analysis frame
//   noether     Φ(x − z) + Φ(−x − z), x = |P − ½|·√(12·N·c·(1 − c)), with P
//               the shape's exceedance probability at difference/sd, N both
//               arms and c the treatment fraction; equality frame only
//
// Accuracy: that of the laws underneath, about 1e-13 absolute in power; both
// routes are approximations of the rank test itself (see rank_routes.hpp).

#include "core/contract/method.hpp"

namespace sorvelt::means::mann_whitney {

inline constexpr std::string_view size_axis = "participants_per_arm";

}  // namespace sorvelt::means::mann_whitney

namespace sorvelt::means {

// The method's own published examples in their published order, whatever
// modifiers they apply; fixtures() keeps those the catalogue can run.
std::vector<Fixture> mann_whitney_examples();

class MannWhitney final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in mann_whitney_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (mann_whitney_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in mann_whitney_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
