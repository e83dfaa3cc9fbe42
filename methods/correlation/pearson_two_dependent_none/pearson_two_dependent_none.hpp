#pragma once
// "correlation-pearson-two-dependent-none": a single group measured on four
// variables a, b, c and d, testing ρ_ab = ρ_cd, two correlations without a
// variable in common that are dependent because they are measured on the
// same subjects (the same correlation at two times, say), by Steiger's
// (1980) Fisher-z Z-test, pooled or unpooled, one- or two-sided (PASS 839).
// The four cross-correlations enter the correlation of the two estimates;
// the six must form a valid correlation matrix. Solved for n, the power or
// the difference.
//
// Accuracy: that of the normal law, about 1e-15 in power; c₁ agrees with the
// correlation of the two Fisher z's in a seeded simulation of R's
// mvtnorm::rmvnorm within 0.02, and powers and sizes with the closed form in
// R (methods/correlation/pearson_two_dependent_common/tests/reference/).

#include <expected>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::correlation {

namespace pearson_two_dependent_none {

struct Cross {
    double ac, ad, bc, bd;
};

// Steiger's ψ(r1, r2): the covariance term of the estimates of ρ_ab (at r1)
// and ρ_cd (at r2) with the cross-correlations as entered.
double steiger_psi(double r1, double r2, const Cross& cross);

// Whether ρ_ab, ρ_cd and the cross-correlations form a positive
// semi-definite matrix over a, b, c, d, by Cholesky with pivots down to
// −1e-12 taken as 0; a zero pivot also needs the rest of its column zero
// within 1e-6, which a semi-definite matrix has.
bool valid_correlation_matrix(double ab, double cd, const Cross& cross);

}  // namespace pearson_two_dependent_none

// The method's own published examples in their published order.
std::vector<Fixture> pearson_two_dependent_none_examples();

class PearsonTwoDependentNone final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in pearson_two_dependent_none_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads ρ_ab, the difference, the four cross-correlations (all four
    // before any is checked), the matrix, n, the test and the sidedness.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (pearson_two_dependent_none_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in pearson_two_dependent_none_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::correlation
