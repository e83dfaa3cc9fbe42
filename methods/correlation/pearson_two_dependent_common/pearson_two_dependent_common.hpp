#pragma once
// "correlation-pearson-two-dependent-common": a single group measured on
// three variables a, b and c, testing ρ_ab = ρ_ac, two correlations that
// share a and are dependent because they are measured on the same subjects,
// by Steiger's (1980) Fisher-z Z-test, pooled or unpooled, one- or
// two-sided (PASS 838). The difference of the two Fisher z's has variance
// (2 − 2c)/(n − 3), c the correlation of the two estimates: c₁ at the
// entered correlations under the alternative, c₀ at their mean (pooled) or
// c₁ (unpooled) under the null. Solved for n, the power or the difference.
//
// Accuracy: that of the normal law, about 1e-15 in power; c₁ agrees with the
// correlation of the two Fisher z's in a seeded simulation of R's
// mvtnorm::rmvnorm within 0.02, and powers and sizes with the closed form in
// R (tests/reference/pearson_two_dependent_reference.inc).

#include <expected>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::correlation {

namespace pearson_two_dependent_common {

// "test_type": "pooled" (the default) then "unpooled", labelled with the
// statistic's symbol in Steiger's notation (Z̄₁* and Z₁*, or Z̄₂* and Z₂*).
ParamSpec test_type_spec(std::string_view pooled_label, std::string_view unpooled_label);

// "pooled" -> true, "unpooled" -> false; any other text refused on
// "test_type".
std::expected<bool, ComputeError> pooled_of(std::string_view option);

// Steiger's correlation of the estimates of ρ_ab and ρ_ac, which share a.
double steiger_c1(double ab, double ac, double bc);

// The power of Steiger's test at n subjects for Fisher's δ = z(ρ₂) − z(ρ₁),
// with the estimates' correlation c0 under the null and c1 under the
// alternative; shared with the method without a common variable.
double steiger_power(double delta, double c0, double c1, double n, bool one_sided,
                     const Analysis& analysis);

}  // namespace pearson_two_dependent_common

// The method's own published examples in their published order.
std::vector<Fixture> pearson_two_dependent_common_examples();

class PearsonTwoDependentCommon final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in pearson_two_dependent_common_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads ρ_ab, the difference, ρ_bc, the matrix, n, the test and the
    // sidedness in that order.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (pearson_two_dependent_common_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in pearson_two_dependent_common_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::correlation
