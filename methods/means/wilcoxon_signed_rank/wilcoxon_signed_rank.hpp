#pragma once
// "means-wilcoxon-signed-rank": a one-sample design, or a paired design on
// the within-pair differences, analysed by the Wilcoxon signed-rank test of
// the centre against a reference value, sized by either route of
// rank_routes.hpp under an assumed population shape.
//
//   efficiency  the one-sample t test's power at the fractional size n/W,
//               under any analysis frame
//   noether     Φ(x − z) + Φ(−x − z), x = |p′ − ½|·√(3n), with p′ the
//               probability that two observations sum above twice the
//               reference: the shape's exceedance probability at twice
//               difference/sd; equality frame only
//
// Accuracy: that of the laws underneath, about 1e-13 absolute in power; both
// routes are approximations of the rank test itself (see rank_routes.hpp).

#include "core/contract/method.hpp"

namespace sorvelt::means::wilcoxon_signed_rank {

inline constexpr std::string_view size_axis = "participants";

}  // namespace sorvelt::means::wilcoxon_signed_rank

namespace sorvelt::means {

// The method's own published examples in their published order.
std::vector<Fixture> wilcoxon_signed_rank_examples();

class WilcoxonSignedRank final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in wilcoxon_signed_rank_schema.cpp.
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
    // Defined beside the published examples (wilcoxon_signed_rank_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in wilcoxon_signed_rank_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
