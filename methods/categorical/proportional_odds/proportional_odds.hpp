#pragma once
// "ordinal-proportional-odds": a two-group parallel trial whose outcome is an
// ordered scale of K categories (category 1 the best), analysed by ordinal
// logistic regression or the Mann–Whitney test, sized for the common odds
// ratio θ of a proportional-odds model. The control distribution is entered,
// the treatment distribution derived from it and θ; the test is a z-test on
// β = ln θ with Whitehead's variance 1/V, V = n₁n₂N/(3(N + 1)²)·(1 − Σp̄³).
//
// Accuracy: closed form in the normal law, about 1e-15 relative in power;
// 1/√V and the power agree with R's Hmisc::popower to 1e-12
// (tests/reference/proportional_odds_reference.inc).

#include <expected>
#include <span>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::categorical {

namespace proportional_odds {

// The treatment distribution whose cumulative odds of category i or better
// are θ times the control's: Qᵢ = 1/(1 + e^−(ln θ + logit Sᵢ)), Sᵢ the control
// cumulative, Q = 0 where Sᵢ = 0 and Q = 1 at the last category or where
// Sᵢ ≥ 1, so that the list sums to one and stays finite for every θ in
// [0, ∞]. Checks nothing: callers pass a scaled distribution and θ ≥ 0.
std::vector<double> treatment_distribution(std::span<const double> control, double odds_ratio);

// Whitehead's information V = n₁n₂N/(3(N + 1)²)·t about β, with n₂ = r·n₁,
// N = n₁ + n₂ and the tie factor t; the standard error of β̂ is 1/√V.
double information(double n1, double ratio, double tie_factor);

}  // namespace proportional_odds

class ProportionalOdds final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in proportional_odds_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::optional<EffectNull> effect_null() const override;
    // "Lower is better" refused first; then the control list (scaled), at
    // least two categories, β finite, the tie factor above 0, the allocation
    // ratio, the size (at least 1, unrounded) and the sidedness; the power
    // under the request's frame, the margin on the log-odds-ratio scale.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // β from the odds ratio (positive) or the log odds ratio itself.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The treatment distribution, the tie factor, the treatment group at a
    // size, and with alpha and a target power Machin's closed-form sizes.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (proportional_odds_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in proportional_odds_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::categorical
