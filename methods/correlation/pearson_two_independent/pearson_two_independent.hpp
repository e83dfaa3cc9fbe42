#pragma once
// "correlation-pearson-two-independent": two independent groups on each of
// whose members the same two continuous variables are observed, testing
// whether the correlation ρ₂ of group 2 differs from ρ₁ of group 1 by the
// Fisher-z transformation Z-test, one- or two-sided; group 2 has k·n₁ pairs,
// k the allocation ratio (1 without the allocation modifier).
//
// Accuracy: a closed form over the normal law; against it at 30 digits in
// mpmath the power agrees within 1e-15
// (tests/reference/pearson_two_independent_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::correlation {

// The method's published examples in their published order.
std::vector<Fixture> pearson_two_independent_examples();

class PearsonTwoIndependent final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in pearson_two_independent_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The normal power of z(ρ₂) − z(ρ₁) with standard error
    // √(1/(n₁ − 3) + 1/(n₂ − 3)); refuses ρ₁ or ρ₂ outside (−1, 1), an
    // allocation ratio that is not a finite positive number, and a group of
    // three pairs or fewer, in that order. Not clamped.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (pearson_two_independent_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in pearson_two_independent_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::correlation
