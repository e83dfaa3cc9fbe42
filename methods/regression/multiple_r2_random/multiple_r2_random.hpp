#pragma once
// "regression-multiple-r2-random": a multiple regression on m predictors
// sampled together with the outcome (outcome and predictors jointly normal,
// the unconditional model), testing the population squared multiple
// correlation ρ² against a reference ρ₀², one-sided by default. The power
// comes from the exact law of the sample R² (a negative-binomial mixture of
// beta laws), not from the fixed-predictor noncentral F: the critical R² is
// the law's quantile under ρ₀², the power its tail under ρ₁² = ρ₀² + Δ.
//
// Accuracy: that of the law, about 1e-13 in a power; powers and sizes agree
// with the mixture summed by mpmath
// (tests/reference/multiple_r2_random_reference.inc).
//
// The law's mixture lengthens as √n/(1 − ρ²): the size is bounded where it is
// still summed (squared_multiple_correlation_largest_n at the larger of ρ₀²
// and ρ₁², 139 observations at 0.999), so that one power stays within about
// 30 ms and a search that cannot reach its target ends there.

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::regression {

namespace multiple_r2_random {

inline constexpr std::string_view size_axis = "participants";
// The largest population R² accepted: nearer 1 the mixture outgrows any
// useful size.
inline constexpr double max_r_squared = 0.999;

}  // namespace multiple_r2_random

class MultipleR2Random final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in multiple_r2_random_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads and checks ρ₀², Δ, ρ₀² and then ρ₁² against [0, 1) and 0.999, m,
    // the size (at least m + 2, not necessarily whole), the sidedness and
    // the size limit, in that order; the first failure is answered.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // On "participants", the largest size at which the law of R² is summed at
    // the larger of ρ₀² and ρ₁²; none when both are 0 (beta laws) or when
    // either is not a valid R² (the power refuses it).
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The critical R² and the alternative's f², both or neither: only at
    // valid inputs and ceil(n − 1e-9) observations of at least m + 2 within
    // the size limit under ρ₀².
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (multiple_r2_random_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in multiple_r2_random_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::regression
