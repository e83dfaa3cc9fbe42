#pragma once
// "means-co-primary-endpoints": a parallel two-arm trial that succeeds only
// if every one of K continuous endpoints is significant, each tested at the
// full level. The power is the probability that all K z statistics exceed
// their critical value together,
//
//   P(μᵢ + Zᵢ > z for every i),  μᵢ = |δᵢ| / √(1/(r·n) + 1/n),
//
// with the Zᵢ standard normals of one common correlation ρ (the
// equicorrelated upper orthant), z = Φ⁻¹(1 − α) one-sided or Φ⁻¹(1 − α/2)
// two-sided, n control and r·n treatment participants. K is the length of the
// vector of standardised effects.
//
// Accuracy: that of dist::equicorrelated_upper_orthant, about 1e-12 absolute
// in power (tests/reference/co_primary_reference.inc, mpmath).

#include "core/contract/method.hpp"

namespace sorvelt::means::co_primary_endpoints {

inline constexpr std::string_view size_axis = "participants_per_group";

}  // namespace sorvelt::means::co_primary_endpoints

namespace sorvelt::means {

// The method's own published examples in their published order.
std::vector<Fixture> co_primary_endpoints_examples();

class CoPrimaryEndpoints final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in co_primary_endpoints_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (co_primary_endpoints_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in co_primary_endpoints_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
