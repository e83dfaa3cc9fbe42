#pragma once
// "tolerance-limit-gamma": the size of a sample of gamma data of known shape
// R (exponential lifetimes at R = 1) for a one-sided tolerance limit k·x̄ that
// covers at least P of the population with confidence 1 − α, by Guenther's
// criterion: the achieved coverage exceeds P + δ with probability at most α′,
// and the power reported is 1 − α′. Only the scale is estimated, by x̄, so
// every quantity is a chi-square quantile or probability on 2R or 2nR
// degrees of freedom.
//
// Accuracy: that of chi2_cdf and the chi-square quantiles, about 1e-13; where a
// quantile is not a double of full precision (the population's lower
// quantiles at small shapes, e^-2995 at R = 0.001) the products and ratios
// are taken on the quantiles' logarithms, to the same accuracy; powers and factors agree with scipy.stats.chi2 to 1e-11 and sizes to
// the observation (tests/reference/tolerance_limit_gamma_reference.inc),
// and down to R = 0.001 with mpmath to 1e-12
// (tests/reference/tolerance_limit_gamma_small_shapes.inc).

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::variances {

namespace tolerance_gamma {

inline constexpr std::string_view size_axis = "participants";

// The validated inputs of one evaluation.
struct Design {
    double shape;
    double coverage;
    double margin;
    double alpha;
    // A lower limit unless the choice "limit" is exactly "upper".
    bool lower;

    // gamma_shape, population_coverage and coverage_margin (each
    // missing_parameter when absent), then the shape positive and finite, P
    // in (0, 1), δ > 0 with P + δ < 1 and α in (0, 1), in that order.
    static std::expected<Design, ComputeError> read(const IdMap<double>& nums,
                                                    std::string_view limit, double alpha);

    // The probability that the coverage stays at or below P + δ at n
    // observations (a = 2R, ν = 2nR, q̄(α; ν) = q(1 − α; ν) the upper
    // quantile, taken from α itself): lower 1 − F(q(1 − P − δ; a)·q̄(α;
    // ν)/q(1 − P; a); ν), upper F(q(P + δ; a)·q(α; ν)/q(P; a); ν).
    double below_margin(double n) const;

    // k of the limit k·x̄: n·q(1 − P; 2R)/q̄(α; 2nR) for a lower limit,
    // n·q(P; 2R)/q(α; 2nR) for an upper one.
    double factor(double n) const;
};

// The observations on "participants": missing_parameter when absent; below
// 1, NaN or infinite refused; fractional sizes returned as they are.
std::expected<double, ComputeError> size_of(const IdMap<double>& sizes);

}  // namespace tolerance_gamma

// The method's own published examples in their published order.
std::vector<Fixture> tolerance_limit_gamma_examples();

class ToleranceLimitGamma final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in tolerance_limit_gamma_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // 1 − α′, the probability that the achieved coverage stays at or below
    // P + δ, at the run's α.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    TargetStatement target_statement() const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    // The factor k, the bound P + δ and the exceedance probability α′.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (tolerance_limit_gamma_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in tolerance_limit_gamma_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::variances
