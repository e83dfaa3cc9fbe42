#pragma once
// "pilot-main-trial-nct": a two-arm parallel main trial with a continuous
// outcome, sized on a standard deviation a pilot estimated, allowing for the
// pilot's few degrees of freedom by Vezazez and Owen's (2006) non-central t:
// the main trial reaches the target power on average over the pilots that
// could have been run. The derived rows add the inflation over a known SD,
// the pilot size that minimises the pilot and main trial together
// (Whitehead et al. 2016) and Whitehead's stepped rule of thumb.
//
// Accuracy: that of dist::nct_cdf and dist::t_quantile, about 1e-12 in power;
// powers, sizes, inflation factors, optimal-pilot rows and detectable
// differences agree with R's pt/qt with ncp, checked by integrating over the
// χ² law (tests/reference/pilot_nct_reference.inc).

#include <expected>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::phase2 {

namespace pilot_nct {

// The probability that a non-central t with k degrees of freedom (the
// pilot's) and non-centrality t_{1−α/2, ν} (the main trial's critical point,
// ν = (r + 1)·n − 2) lies at or below |d| / (s·√(1/(r·n) + 1/n)).
double power(double difference, double sd, double pilot_df, double allocation_ratio, double n,
             double alpha);

}  // namespace pilot_nct

// The method's published examples in their published order.
std::vector<Fixture> pilot_nct_examples();

class PilotMainTrialNct final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in pilot_nct_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The pilot's degrees of freedom, the inflation factor, the known-SD size,
    // the optimal-pilot rows and the stepped rule; none unless every input
    // they need is present and in range, the target power included.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (pilot_nct_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in pilot_nct_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::phase2
