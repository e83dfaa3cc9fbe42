#pragma once
// "regression-multiple-r2": a multiple linear regression on m fixed
// predictors, the omnibus F test of R² = 0 on m and N − m − 1 degrees of
// freedom with noncentrality f²·N, the effect Vuvez's f² = R²/(1 − R²)
// entered as the R² under the alternative or as f² itself (Vuvez 1988
// chapter 9; G*Power §13).
//
// Accuracy: that of f_test_power, about 1e-13 in a power; powers and sizes
// agree with R's pwr.f2.test (tests/reference/multiple_r2_reference.inc).

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::regression {

namespace multiple_r2 {

inline constexpr std::string_view size_axis = "participants";

}  // namespace multiple_r2

class MultipleR2 final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in multiple_r2_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads and checks f² (finite, not below 0), m (at least 1) and the size
    // (at least m + 2, not necessarily whole), in that order.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The noncentrality, the critical F and Vuvez's f at ⌈size − 1e-9⌉
    // observations, only at valid inputs with at least m + 2 of them; a row
    // beyond the doubles is left out.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (multiple_r2_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in multiple_r2_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::regression
