#pragma once
// "variance-one-sample": one group's variance, by the chi-square test that it
// differs from a stated value σ₀² (one- or two-sided), or by the chi-square
// confidence interval for the variance or the standard deviation sized to a
// width, a relative error, or a width met with a tolerance probability. The
// effect is the log variance ratio ln(σ²/σ₀²).
//
// Accuracy: that of chi2_cdf, chi2_quantile and f_quantile, about 1e-13 in
// power; powers agree with R's pchisq/qchisq to 1e-12 and sizes to the
// participant (tests/reference/one_sample_reference.inc).

#include <expected>
#include <optional>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::variances {

namespace one_sample {

inline constexpr std::string_view size_axis = "participants";
inline constexpr std::string_view effect = "log_variance_ratio";

// The variance an interval is built from: σ², or under a tolerance
// probability p the variance a future sample exceeds with probability 1 − p:
// σ²·F_p(n − 1, m − 1) from a pilot of m, else σ²·χ²_p(n − 1)/(n − 1).
double sized_variance(double variance, double n, std::optional<double> tolerance_probability,
                      std::optional<double> pilot_size);

}  // namespace one_sample

// The method's own published examples in their published order.
std::vector<Fixture> one_sample_examples();

class VarianceOneSample final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in one_sample_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The chi-square test of σ² = σ₀² on n − 1 degrees of freedom.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Half the width of the chi-square interval, on the variance or the SD
    // scale; or, under the relative-error criterion, the relative error.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The interval's limits and width at the size, on the chosen scale.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (one_sample_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in one_sample_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::variances
