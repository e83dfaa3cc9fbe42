#pragma once
// "pharma-dose-response-binary": a parallel trial of a control and several
// doses with a binary response, sized for one pre-specified linear contrast
// δ = Σ cᵢpᵢ of the response rates by Ruda's §11.2 normal approximation: the
// variance under the null hypothesis at the rate p̄ averaged over the groups'
// sizes, V₀ = p̄(1 − p̄)·Σ cᵢ²/rᵢ, and under the alternative at each group's
// own rate, V₁ = Σ cᵢ²pᵢ(1 − pᵢ)/rᵢ (both per participant of group 1). With
// scores equal to the coefficients over the relative sizes it is the
// Cochran–Armitage trend test. Solved for n₁, the size of group 1, or the
// power.
//
// Accuracy: that of the normal law, about 1e-15 in power; for two groups the
// powers and sizes agree with R's power.prop.test(strict = TRUE)
// (tests/reference/dose_response_binary_reference.inc).

#include <expected>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::pharma::dose_response_binary {

// The contrast's terms at a profile of response rates.
struct BinaryTerms {
    // rᵢ = sᵢ/s₁.
    std::vector<double> relative_sizes;
    std::span<const double> coefficients;
    // δ = Σ cᵢpᵢ.
    double delta;
    // p̄ = Σ rᵢpᵢ / R.
    double mean_rate;
    // V₀ = p̄(1 − p̄)·H.
    double null_variance;
    // V₁ = Σ cᵢ²pᵢ(1 − pᵢ)/rᵢ.
    double alternative_variance;
    // R = Σ rᵢ.
    double total_relative_size;
};

// The contrast's refusals first, then one rate per coefficient, then each
// rate strictly between 0 and 1 (on "response_rate").
std::expected<BinaryTerms, ComputeError> terms(std::span<const double> coefficients,
                                               std::span<const double> shares,
                                               std::span<const double> rates);

}  // namespace sorvelt::pharma::dose_response_binary

namespace sorvelt::pharma {

// The method's own published examples in their published order.
std::vector<Fixture> dose_response_binary_examples();

class DoseResponseBinary final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in dose_response_binary_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads the coefficients, the rates and the shares, checks their terms,
    // refuses a profile with no component along the contrast, then reads n₁
    // and the sidedness.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The average rate and the contrast's value, then the plan rows with
    // Ruda's closed-form total for a solved size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (dose_response_binary_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in dose_response_binary_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
