#pragma once
// "variance-ratio": the total variability of a test product (T) against a
// reference (R) in two parallel arms, by the F test of σ²_T/σ²_R under every
// analysis frame (equality one- or two-sided, Ruda's non-inferiority and
// superiority by a margin, his similarity test as two one-sided tests), or by
// the F interval for the ratio sized to a width or a relative error. The
// effect is the log variance reduction ln(σ²_R/σ²_T); the size axis counts
// the reference arm, the test arm holds allocation_ratio times as many.
//
// Accuracy: that of f_cdf and f_quantile, about 1e-13 in power; powers agree
// with R's pf/qf to 1e-12 and sizes to the participant
// (tests/reference/ratio_reference.inc).

#include <expected>
#include <optional>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::variances {

namespace ratio {

inline constexpr std::string_view size_axis = "participants_per_arm";

}  // namespace ratio

// The method's own published examples in their published order.
std::vector<Fixture> ratio_examples();

class VarianceRatio final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in ratio_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The F test on (n_T − 1, n_R − 1) degrees of freedom under the run's frame.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Half the width of the F interval for the ratio, or under the
    // relative-error criterion the relative error of the estimated ratio.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The interval's limits for the ratio at the whole arms of the size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (ratio_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in ratio_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::variances
