#pragma once
// "pharma-bridging-proportions": a two-group bridging study with a binary
// outcome in a new region, sized so that it shows its difference in response
// proportions is not worse than (non-inferiority) or equivalent to
// (equivalence) the difference D_O = P_OT − P_OC the original region's study
// found, by Zov, Hsueh and Chen's normal test with Bernoulli variances
// p(1 − p) (the family's bridging framework, methods/pharma/bridging.hpp).
// The new region's treatment proportion is P_BT = P_BC + D_O + θ.
//
// Accuracy: that of the normal law, about 1e-15 in power; the framework's
// powers and sizes agree with R's pnorm, qnorm and uniroot
// (methods/pharma/tests/reference/bridging_reference.inc).

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::pharma::bridging_proportions {

// A published example's entries: the original study's group sizes, the
// hypothesis, the treatment and control proportions (the new region's the
// same, so θ = 0, entered as P_BT), the margin as a fraction, the level and a
// target power of 0.8.
RawValues pass_props(std::int64_t original_treatment, std::int64_t original_control,
                     std::string_view hypothesis, double treatment, double control, double fraction,
                     double alpha);

}  // namespace sorvelt::pharma::bridging_proportions

namespace sorvelt::pharma {

// The method's own published examples in their published order.
std::vector<Fixture> bridging_proportions_examples();

class BridgingProportions final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in bridging_proportions_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // θ, the margin and the three proportions, the implied P_BT (refused
    // outside (0, 1)), the original study's variance, the bridging groups,
    // then Zov, Hsueh and Chen's power.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Along the subjects per group: the power with the original study's
    // standard error alone.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The original study's standard error, then the size rows.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (bridging_proportions_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in bridging_proportions_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
