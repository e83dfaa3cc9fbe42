#pragma once
// "variance-within-subject-cv": the within-subject coefficient of variation of
// a test product (T) against a reference (R) in a parallel study with
// replicate measurements, by the normal test of the CV difference under every
// analysis frame (equality one- or two-sided, non-inferiority and superiority
// by a margin, similarity). The standard error of each estimated CV comes
// from Quan and Shih's simple random-effects model (σ*² = CV²/(2m) + CV⁴) or
// Ruda and Tse's conditional model (σ* entered for each product). The effect
// is the CV reduction CV_R − CV_T, positive when the test product is less
// variable; a margin is a CV difference on that scale, with its sign. The
// size axis counts the reference arm, the test arm holds allocation_ratio
// times as many.
//
// Accuracy: that of the normal law, about 1e-15 in power; powers agree with
// R's pnorm/qnorm to 1e-12 and sizes to the subject
// (tests/reference/within_subject_cv_reference.inc).

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::variances {

namespace within_subject_cv {

inline constexpr std::string_view size_axis = "subjects_per_arm";
inline constexpr std::string_view reduction = "cv_reduction";

}  // namespace within_subject_cv

// The method's own published examples in their published order.
std::vector<Fixture> within_subject_cv_examples();

class VarianceWithinSubjectCv final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in within_subject_cv_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The z test of the CV difference with the model's standard error at n
    // reference and k·n test subjects (unrounded), the same standard error
    // under the null and the alternative.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // Under the simple model, σ* of each product.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (within_subject_cv_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in within_subject_cv_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::variances
