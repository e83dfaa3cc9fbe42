#pragma once
// "prediction-validation-continuous": the sample for externally validating
// a prediction model of a continuous outcome, sized to Archer et al.'s four
// criteria: the R² on validation, the calibration-in-the-large and the
// calibration slope each to a target standard error, and the calibration
// model's residual variance within a multiplicative margin of error. Only
// the precision target is offered: the half-width is the criteria index,
// and the size is the largest of the criteria's own sizes.
//
// Accuracy: that of the criteria machinery and of the chi-square quantile
// on real degrees of freedom; sizes and size rows agree with Archer's closed
// forms and qchisq in base R to the participant
// (tests/reference/validation_continuous_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/prediction/criteria.hpp"

namespace sorvelt::prediction {

namespace validation_continuous {

inline constexpr std::string_view method_id = "prediction-validation-continuous";

// The validated inputs; a blank calibration R² is the R² on validation.
struct Design {
    double r_squared;
    double sd_outcome;
    double r_squared_citl;
    double r_squared_calibration;
    double calibration_slope;
    double r_squared_se_target;
    double citl_se_target;
    double slope_se_target;
    double variance_mmoe;
    double alpha;

    // R², the calibration-in-the-large, the slope and the residual
    // variances, evaluated from 1, 1, 2 and 3 participants.
    Criteria criteria() const;
};

// The canonical values read and checked in their order; the first refusal.
std::expected<Design, ComputeError> design_from(const IdMap<double>& nums);

}  // namespace validation_continuous

// The method's own published examples in their published order.
std::vector<Fixture> validation_continuous_examples();

class ValidationContinuous final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in validation_continuous_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Always refused: the design has no test.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The criteria index at the size.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::optional<IdValue> missed_allowance(const PowerContext& ctx) const override;
    // Every criterion's size, and its value at a size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (validation_continuous_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in validation_continuous_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::prediction
