#pragma once
// "reference-interval-regression": a cross-sectional study that establishes
// a reference limit varying with a covariate (age, say) by the Altman–Royston
// regression method, sized so that the limit's confidence interval is no
// wider than a fraction Δ of the reference interval. Bellera and Hanley's
// formula: Δ(n) = z_α·√((z_p²/2 + D)/n) / z_c, D set by how the covariate is
// spread over the sample. Precision only: power is refused.
//
// Accuracy: a closed form in double precision with the normal quantile;
// sizes agree with ⌈z_α²(z_p²/2 + D)/(z_c²Δ²)⌉ from R's qnorm to the unit
// (tests/reference/reference_interval_regression_reference.inc).

#include <expected>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::variances {

namespace reference_interval_regression {

inline constexpr std::string_view size_axis = "participants";

// Bellera and Hanley's D for an option of "covariate_distribution"; an
// unknown option counts as uniform (4).
double leverage_constant(std::string_view distribution);

// Δ at n for the limit percentile p, the interval coverage c, the confidence
// 1 − α and the constant D.
double relative_margin(double p, double c, double alpha, double d, double n);

}  // namespace reference_interval_regression

class ReferenceIntervalRegression final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in reference_interval_regression_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Refused: the design runs no test.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    // The margin of error at the whole size, in percent, and D.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined in reference_interval_regression_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in reference_interval_regression_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::variances
