#pragma once
// "pharma-dose-response-continuous": a parallel trial of a control and
// several doses sized for one pre-specified linear contrast δ = Σ cᵢμᵢ of the
// group means, tested by a normal statistic with the within-group standard
// deviation σ taken as known (Ruda's §11.1, Equation 11.2; Machin's
// dose-response slope, Equation 14.4). Group i holds rᵢ·n₁ participants, and
// the estimated contrast has variance σ²·H/n₁, H = Σ cᵢ²/rᵢ, under both
// hypotheses. Solved for n₁, the power or the detectable contrast.
//
// Accuracy: that of the normal law, about 1e-15 in power; powers and sizes
// agree with R's pwr.norm.test at d = δ/(σ√H) and, for two groups with a
// ratio, with statsmodels' NormalIndPower
// (tests/reference/dose_response_continuous_reference.inc).

#include <expected>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::pharma::dose_response_continuous {

// The power at n₁ of the contrast of value δ with coefficients and shares
// (checked as a dose_response::Contrast, whose refusals it returns), at σ.
std::expected<double, ComputeError> power_at(std::span<const double> coefficients,
                                             std::span<const double> shares, bool one_sided,
                                             double delta, double sd, double n1,
                                             const Analysis& analysis);

}  // namespace sorvelt::pharma::dose_response_continuous

namespace sorvelt::pharma {

// The method's own published examples in their published order.
std::vector<Fixture> dose_response_continuous_examples();

class DoseResponseContinuous final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in dose_response_continuous_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads δ, σ, n₁, the sidedness, then the coefficients and shares. A
    // contrast value of 0 is not refused: the power is then α at every size.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // "effect" gives δ as entered, the standardised value times σ, or Σ cᵢmᵢ
    // over means as long as the coefficients; absent when an entry is missing.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The plan rows, with Ruda's closed-form total for a solved size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (dose_response_continuous_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in dose_response_continuous_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
