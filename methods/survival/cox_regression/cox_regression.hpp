#pragma once
// "survival-cox-regression": a survival study analysed by Cox regression in
// which one covariate's coefficient B is tested by a Wald test while the
// other covariates stay in the model (Hsieh and Lavori 2000, as PASS
// chapter 850 presents it). The information about B is N·P·(1 − R²)·σ²: N
// participants, P the proportion who have the event, σ the covariate's
// standard deviation and R² its squared multiple correlation with the other
// covariates, so adjustment costs the factor 1/(1 − R²). A binary covariate
// split evenly (σ = 0.5) with R² = 0 gives Schoenfeld's event count.
//
// The design has no time axis: P stands for accrual, follow-up and
// censoring together. The canonical values are the coefficient
// "log_hazard_ratio" and "covariate_sd".
//
// Accuracy: closed form, as accurate as the normal law (about 1e-15
// relative in power).

#include <expected>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::survival {

class CoxRegression final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in cox_regression_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads B, σ, P, R² and the size "participants" in that order, checks
    // P, R², σ and the size, then the sidedness and the frame. Power
    // Φ(δ − z) (+ Φ(−δ − z) two-sided), δ = σ·|B|·√((1 − R²)·P·N).
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (cox_regression_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in cox_regression_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

namespace cox_regression {

// The share at or below one half of a binary covariate with standard
// deviation σ, (1 − √(1 − 4σ²))/2; nothing for σ above 0.5.
std::optional<double> binary_share(double sd);

}  // namespace cox_regression

}  // namespace sorvelt::survival
