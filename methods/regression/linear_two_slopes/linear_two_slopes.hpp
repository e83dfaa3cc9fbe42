#pragma once
// "regression-linear-two-slopes": the regression of an outcome on a
// continuous predictor in two groups, testing whether the slopes differ (the
// group-by-predictor interaction) by the t test on n₁ + n₂ − 4 degrees of
// freedom (Dupont and Plummer; G*Power; PASS): the noncentrality (b₂ − b₁)/SE
// with SE = σ·√(1/(n₁σ_x1²) + 1/(n₂σ_x2²)), group 2 holding k = n₂/n₁ times
// group 1's observations (the allocation ratio, unrounded in the power).
//
// Accuracy: that of the noncentral t law (about 1e-13); powers and sizes
// agree with R's pt and qt (tests/reference/linear_two_slopes_reference.inc).

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::regression {

namespace linear_two_slopes {

inline constexpr std::string_view size_axis = "participants_per_group";

}  // namespace linear_two_slopes

class LinearTwoSlopes final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in linear_two_slopes_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads b₂ − b₁, σ_x1, σ_x2 and σ, checks the three spreads and the
    // allocation ratio (1 when absent), then group 1's size (n₁ + k·n₁ of at
    // least 5, not necessarily whole) and the sidedness, in that order.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (linear_two_slopes_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in linear_two_slopes_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::regression
