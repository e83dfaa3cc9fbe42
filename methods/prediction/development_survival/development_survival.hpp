#pragma once
// "prediction-development-survival": the dataset for developing a survival
// prediction model (a Cox or other time-to-event model), sized to Riley et
// al.'s criteria: an expected shrinkage of the predictor effects, the
// optimism in the apparent Nagelkerke R², and the outcome risk at a key time
// point within a margin, under an exponential model with the entered event
// rate and mean follow-up. Only the precision target is offered: the
// half-width is the criteria index, and the size is the largest of the
// criteria's own sizes.
//
// Accuracy: that of the criteria machinery (sizes exact to the participant);
// sizes and size rows agree with Riley's closed forms in base R
// (tests/reference/development_survival_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/prediction/criteria.hpp"

namespace sorvelt::prediction {

namespace development_survival {

inline constexpr std::string_view method_id = "prediction-development-survival";

// The validated inputs.
struct Design {
    double predictor_parameters;
    // The anticipated Cox–Snell R².
    double r_squared;
    double event_rate;
    double mean_follow_up;
    double time_point;
    double shrinkage_target;
    double optimism_target;
    double margin_target;
    double alpha;

    // Shrinkage, optimism and the margin of the risk at the time point.
    Criteria criteria() const;
};

// The ceiling of the Cox–Snell R² at e = rate·follow-up expected events per
// participant: 1 − exp(2e(ln e − 1)), the null exponential model's
// log-likelihood per participant taken as e ln e − e. Largest, 1 − e⁻², at
// e = 1; not positive from e = 2.718….
double max_r2(double rate, double follow_up);

// The interval for the risk 1 − exp(−λt) at n participants followed F each:
// the rate's normal interval λ ± z√(λ/(nF)) carried through.
struct RiskInterval {
    double lower;
    double upper;
};
RiskInterval risk_interval(const Design& d, double n);

// The canonical values read and checked in their order; the first refusal.
std::expected<Design, ComputeError> design_from(const IdMap<double>& nums);

}  // namespace development_survival

// The method's own published examples in their published order.
std::vector<Fixture> development_survival_examples();

class DevelopmentSurvival final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in development_survival_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Always refused: the design has no test.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The criteria index at the size.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::optional<IdValue> missed_allowance(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // Every criterion's size (and its value at a size), the R² ceiling, the
    // Nagelkerke R² and the risk at the time point, and at a size the
    // person-time, the events, the events per parameter, the shrinkage
    // factor and the risk's interval.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (development_survival_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in development_survival_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::prediction
