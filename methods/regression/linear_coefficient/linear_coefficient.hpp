#pragma once
// "regression-linear-coefficient": one predictor's coefficient β₁ in a
// multiple linear regression on m predictors, the other covariates adjusted
// for through the predictor's R² on them (which inflates the variance of its
// estimate by 1/(1 − R²)), tested by the t test on N − m − 1 degrees of
// freedom with noncentrality β₁·σ_x·√(N(1 − R²))/σ (Hsieh et al.; G*Power).
//
// Accuracy: that of the noncentral t law (about 1e-13); powers and sizes
// agree with R's pt and qt (tests/reference/linear_coefficient_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::regression {

namespace linear_coefficient {

inline constexpr std::string_view size_axis = "participants";

// The request values of a PASS chapter 858 example, whose four covariates
// explain R² a of the outcome and the tested predictor adds R² b: a
// coefficient of √(b/(1 − a − b)) on unit spreads (β₁² the partial f²), no
// correlation with the covariates, five predictors, two-sided 0.05.
RawValues pass_858(double a, double b);

}  // namespace linear_coefficient

class LinearCoefficient final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in linear_coefficient_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads β₁, σ_x and σ, checks the two spreads, the R² on the covariates
    // (0 when absent), the number of predictors m, the size (at least m + 2,
    // not necessarily whole) and the sidedness, in that order.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The variance inflation and the partial f², when β₁ and positive σ_x
    // and σ are at hand, with the R² held within [0, 1 − 1e-12].
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (linear_coefficient_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in linear_coefficient_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::regression
