#pragma once
// "prediction-development-binary": the dataset for developing a logistic-
// regression prediction model, sized to Riley et al.'s criteria (an expected
// shrinkage of the predictor effects, the optimism in the apparent
// Nagelkerke R², the margin of error of the outcome proportion) and van
// Smeden's mean absolute prediction error for up to 30 candidate
// parameters. Only the precision target is offered: the half-width is the
// criteria index, and the size is the largest of the criteria's own sizes.
//
// Accuracy: that of the criteria machinery (sizes exact to the participant);
// sizes, size rows and shrinkage factors agree with Riley's closed forms in
// base R (tests/reference/development_binary_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/prediction/criteria.hpp"

namespace sorvelt::prediction {

namespace development_binary {

inline constexpr std::string_view method_id = "prediction-development-binary";

// The validated inputs.
struct Design {
    double predictor_parameters;
    // The anticipated Cox–Snell R².
    double r_squared;
    double outcome_proportion;
    double shrinkage_target;
    double optimism_target;
    double margin_target;
    double mape_target;
    double alpha;

    // Shrinkage, optimism, the outcome proportion's margin and, for up to
    // 30 parameters, the mean absolute prediction error.
    Criteria criteria() const;
};

// Van Smeden's mean absolute error criterion covers up to this many
// candidate parameters.
inline constexpr double mape_max_parameters = 30;

// The ceiling of the Cox–Snell R² at the outcome proportion φ:
// 1 − exp(2(φ ln φ + (1 − φ) ln(1 − φ))), 0.75 at 0.5.
double max_r2(double phi);

// The canonical values read and checked in their order; the first refusal.
std::expected<Design, ComputeError> design_from(const IdMap<double>& nums);

}  // namespace development_binary

// The method's own published examples in their published order.
std::vector<Fixture> development_binary_examples();

class DevelopmentBinary final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in development_binary_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Always refused: the design has no test.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The mean absolute error criterion left out above 30 parameters.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    // The criteria index at the size.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::optional<IdValue> missed_allowance(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // Every criterion's size (and its value at a size), the R² ceiling, the
    // Nagelkerke R², and at a size the events, the events per parameter and
    // the shrinkage factor.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (development_binary_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in development_binary_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::prediction
