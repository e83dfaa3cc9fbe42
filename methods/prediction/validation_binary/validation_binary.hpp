#pragma once
// "prediction-validation-binary": the sample for externally validating a
// risk prediction model of a binary outcome, sized to Riley et al.'s
// criteria: ln(O/E), the calibration slope and the C-statistic each to a
// target standard error, and the standardised net benefit at a risk
// threshold when one is given. The slope's information and the derived
// classification are expectations over the linear predictor's distribution
// (linear_predictor.hpp), integrated rather than simulated. Only the
// precision target is offered: the half-width is the criteria index, and
// the size is the largest of the criteria's own sizes.
//
// Accuracy: that of the integrals (about 1e-14 relative) and of the
// criteria machinery; sizes, informations, intercepts, mixture means and
// classifications agree with R's integrate and uniroot
// (tests/reference/validation_binary_reference.inc): sizes exactly,
// integrals within 1e-9.

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/prediction/criteria.hpp"
#include "methods/prediction/linear_predictor.hpp"

namespace sorvelt::prediction {

namespace validation_binary {

inline constexpr std::string_view method_id = "prediction-validation-binary";

struct Classification {
    double sensitivity;
    double specificity;
};

// The net benefit's inputs, present only with a risk threshold.
struct NetBenefit {
    double risk_threshold;
    double sensitivity;
    double specificity;
    double nb_se_target;
};

// The validated inputs, with what the linear predictor's distribution gives
// them: the intercept, the information and the mean risk, computed once.
struct Design {
    std::optional<NetBenefit> net_benefit;
    LinearPredictor lp;
    double outcome_proportion;
    double cstatistic;
    double calibration_intercept;
    double calibration_slope;
    double oe_se;
    double slope_se;
    double cstat_se;
    Information information;
    // The mean of expit(α + β·x) over the linear predictor.
    double implied_outcome_proportion;

    // O/E, the slope, the C-statistic, then the net benefit when sized.
    Criteria criteria() const;
    // The classification at the threshold t of the outcomes that the
    // calibration model P(Y = 1 | x) = expit(α + β·x) generates.
    static Classification classification_at(const LinearPredictor& lp, double alpha, double beta,
                                            double t);
};

// The canonical values and chosen options read and checked in their order;
// the first refusal.
std::expected<Design, ComputeError> design_from(const IdMap<double>& nums,
                                                const IdMap<std::string>& choices);

}  // namespace validation_binary

// The method's own published examples in their published order.
std::vector<Fixture> validation_binary_examples();

class ValidationBinary final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in validation_binary_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Always refused: the design has no test.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // A linear predictor whose mean risk is far from the outcome proportion.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    bool reads_alpha() const override;
    // The criteria index at the size.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::optional<IdValue> missed_allowance(const PowerContext& ctx) const override;
    // The standard errors from interval widths, and back.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // Every criterion's size and its value at a size, the information, the
    // distribution's outcome proportion and the classification.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (validation_binary_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in validation_binary_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::prediction
