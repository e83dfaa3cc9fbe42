#pragma once
// "means-planned-contrast": k parallel groups of n participants, a normal
// outcome with one standard deviation σ, and one pre-specified contrast
// ψ = Σ c_i μ_i (coefficients summing to zero) tested by a t statistic on the
// variance pooled over all k groups, ν = k(n − 1) degrees of freedom, with
// standard error σ·√(S/n), S = Σ c_i². The power depends on the contrast only
// through ψ and S, which the user enters or has computed from the
// coefficients and the group means; scaling every coefficient scales ψ and
// √S together and leaves the power unchanged. Every analysis frame applies
// (engine::t_frame_power).
//
// Accuracy: that of the noncentral t, about 1e-13 absolute; powers agree with
// R's pt(…, ncp =) and power.t.test (methods/means/tests/reference/tukey_contrast_reference.inc).

#include <expected>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::means::planned_contrast {

inline constexpr std::string_view size_axis = "participants_per_group";

// The design at n participants per group.
struct ContrastLayout {
    // n·k.
    double total;
    // k(n − 1), fractional while n is.
    double df;
    // σ·√(S/n), the standard error of the estimated contrast.
    double se;
};

// "groups" at least 2, "sd" present, "coefficient_ss" positive; at least one
// degree of freedom. A group whose coefficient is zero still counts in N and ν.
std::expected<ContrastLayout, ComputeError> layout(const IdMap<double>& nums, double n);

// The listed coefficients when the variant `listed` of "coefficients" is
// chosen and they make a contrast: not all zero, and summing to zero within
// 1e-8 of Σ|c_i|. Nothing otherwise.
std::optional<std::span<const double>> coefficients(const Values& values);

}  // namespace sorvelt::means::planned_contrast

namespace sorvelt::means {

// The method's own published examples in their published order.
std::vector<Fixture> planned_contrast_examples();

class PlannedContrast final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in planned_contrast_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // "coefficients" gives S from the listed coefficients or as entered;
    // "effect" gives ψ as entered, standardised times σ, or Σ c_i m_i.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // Total, degrees of freedom, the contrast's standard error and, with ψ,
    // its noncentrality.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (planned_contrast_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in planned_contrast_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
