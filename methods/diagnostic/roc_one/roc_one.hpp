#pragma once
// "diagnostic-roc-auc-one": one diagnostic test's area under the ROC curve
// against a fixed null area, over the whole curve or a range of
// false-positive rates (the areas entered on McClish's full-area scale),
// sized in diseased participants with the non-diseased at a fixed ratio R.
// A rating scale takes Obuchowski & McClish's binormal variance, a
// continuous score Hanley & McNeil's approximation (whole curve only). The
// power is that of the z-test of the estimated area, the variance taken at
// the null area under the null and at the anticipated one under the
// alternative, only the tail in the anticipated direction counting (PASS
// chapter 260); the Precision target sizes the two-sided interval of the
// anticipated area (PASS chapter 261).
//
// Accuracy: that of the binormal core (methods/diagnostic/roc.hpp) and of
// norm_cdf; powers agree with PASS's printed five decimals.

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::diagnostic {

namespace roc_one {

// The size axis: the non-diseased follow at the ratio R.
inline constexpr std::string_view axis = "diseased";

}  // namespace roc_one

class RocOne final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in roc_one_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Φ((√n·|θ₁ − θ₀| − z·√V₀)/√V₁) for n diseased.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // z at α/2 times the standard error of the anticipated area.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    // The group "effect": the anticipated area or its difference from the
    // null, the difference canonical.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The partial areas, the binormal intercepts and the two variances, then
    // at a size the non-diseased, the total and the standard error.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (roc_one_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in roc_one_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::diagnostic
