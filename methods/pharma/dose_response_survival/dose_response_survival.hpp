#pragma once
// "pharma-dose-response-survival": a parallel trial of a control and several
// doses with a time-to-event endpoint, sized for one pre-specified linear
// contrast δ = Σ cᵢλᵢ of the groups' constant hazards by Ruda's §11.3 normal
// approximation. Entry is uniform over the accrual period T₀ and the study
// ends at T ≥ T₀; each estimated hazard has Lachin and Foulkes's exponential
// variance λᵢ²/(rᵢn₁Pᵢ), Pᵢ the probability of an event by the end of the
// study. Per participant of group 1: V₁ = Σ cᵢ²λᵢ²/(rᵢPᵢ) under the
// alternative, V₀ = λ̄²·H/P̄ under the null hypothesis at the plain average
// hazard λ̄ (not weighted by the sizes). The test is one-sided by
// construction, on the side of the contrast's sign. Solved for n₁ or the
// power.
//
// Accuracy: that of the normal law and of the shared event probability,
// which agrees with R's integrate over uniform entry to 1e-14 absolute and,
// where the probability is at least 1e-4, 1e-11 relative
// (tests/reference/event_probability_reference.inc).

#include <expected>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::pharma::dose_response_survival {

// The contrast's terms at a profile of hazards.
struct SurvivalTerms {
    // rᵢ = sᵢ/s₁.
    std::vector<double> relative_sizes;
    std::span<const double> coefficients;
    // Pᵢ, the probability of an event by the end of the study.
    std::vector<double> event_probabilities;
    // δ = Σ cᵢλᵢ.
    double delta;
    // λ̄ = Σ λᵢ / k.
    double mean_hazard;
    // V₀ = λ̄²·H / P(λ̄).
    double null_variance;
    // V₁ = Σ cᵢ²λᵢ²/(rᵢPᵢ).
    double alternative_variance;
    // R = Σ rᵢ.
    double total_relative_size;
};

// The contrast's refusals first, then one hazard per coefficient, each a
// finite positive number (the first other named), then T₀ finite and
// positive, then T finite and at least T₀.
std::expected<SurvivalTerms, ComputeError> terms(std::span<const double> coefficients,
                                                 std::span<const double> shares,
                                                 std::span<const double> hazards, double accrual,
                                                 double duration);

}  // namespace sorvelt::pharma::dose_response_survival

namespace sorvelt::pharma {

// The method's own published examples in their published order.
std::vector<Fixture> dose_response_survival_examples();

class DoseResponseSurvival final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in dose_response_survival_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads the coefficients, the hazards, the shares, T₀ and T, checks their
    // terms, refuses hazards with no component along the contrast, then
    // reads n₁; one-sided at the run's level.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Each group's median, the average hazard and the contrast's value, the
    // plan rows with Ruda's closed-form total for a solved size, and the
    // events expected at the plan; a row whose value is not finite is left
    // out.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (dose_response_survival_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in dose_response_survival_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
