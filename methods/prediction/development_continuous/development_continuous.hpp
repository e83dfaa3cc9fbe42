#pragma once
// "prediction-development-continuous": the dataset for developing a
// linear-regression prediction model, sized to Riley et al.'s four criteria:
// an expected uniform shrinkage of the predictor effects, the optimism in the
// apparent R², and the residual standard deviation and the mean prediction
// each within a multiplicative margin of error. Only the precision target is
// offered: the half-width is the criteria index, and the size is the
// largest of the criteria's own sizes.
//
// Accuracy: that of the criteria machinery and of the chi-square and t
// quantiles on real degrees of freedom; sizes and size rows agree with
// Riley's closed forms in base R (qchisq, qt, uniroot) to the participant
// (tests/reference/development_continuous_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/prediction/criteria.hpp"

namespace sorvelt::prediction {

namespace development_continuous {

inline constexpr std::string_view method_id = "prediction-development-continuous";

// The validated inputs.
struct Design {
    double predictor_parameters;
    // The anticipated adjusted R².
    double r_squared;
    double shrinkage_target;
    double optimism_target;
    double sd_mmoe;
    double mean_outcome;
    double sd_outcome;
    double intercept_mmoe;
    double alpha;

    // Shrinkage, optimism, the residual SD's and the mean prediction's
    // margins; every quantity on n − P − 1 at least 1 (n − 1 for the
    // optimism).
    Criteria criteria() const;
};

// The expected shrinkage factor at n participants:
// 1 + (P − 2)/(n ln(1 − R²app)), R²app = ((n − P − 1)R² + P)/(n − 1).
double expected_shrinkage(double n, double p, double r2);

// The canonical values read and checked in their order; the first refusal.
std::expected<Design, ComputeError> design_from(const IdMap<double>& nums);

}  // namespace development_continuous

// The method's own published examples in their published order.
std::vector<Fixture> development_continuous_examples();

class DevelopmentContinuous final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in development_continuous_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Always refused: the design has no test.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The criteria index at the size.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::optional<IdValue> missed_allowance(const PowerContext& ctx) const override;
    // Every criterion's size (and its value at a size), the participants per
    // parameter and the shrinkage factor at a size, and the residual SD.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (development_continuous_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in development_continuous_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::prediction
