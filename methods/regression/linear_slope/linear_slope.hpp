#pragma once
// "regression-linear-slope": the slope b₁ of a simple linear regression of
// an outcome on one continuous predictor, tested against a fixed null slope
// b₀ by the t test on N − 2 degrees of freedom (Dupont and Plummer; G*Power):
// the noncentrality (b₁ − b₀)·σ_x·√N/σ from the predictor's spread σ_x and
// the residual spread σ, entered directly or from the outcome's total spread
// σ_y as √(σ_y² − b₁²σ_x²).
//
// Accuracy: that of the noncentral t law (about 1e-13); powers and sizes
// agree with R's pt and qt (tests/reference/linear_slope_reference.inc).

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::regression {

namespace linear_slope {

inline constexpr std::string_view size_axis = "participants";

}  // namespace linear_slope

class LinearSlope final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in linear_slope_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads b₁ − b₀, σ_x and σ, checks σ_x and σ, then the size (at least 3,
    // not necessarily whole) and the sidedness, in that order.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The effect from the slope or its departure from the null, and the
    // residual spread from itself or from the total spread σ_y, which must
    // exceed the spread |b₁|σ_x the slope explains.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The correlation and R² the slope implies, and the noncentrality at
    // ceil(N − 1e-9) observations, when b₀, b₁ − b₀ and positive σ_x and σ
    // are at hand and N ≥ 3.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (linear_slope_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in linear_slope_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::regression
