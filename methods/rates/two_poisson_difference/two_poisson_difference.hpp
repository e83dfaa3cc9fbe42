#pragma once
// "rates-two-poisson-difference": a two-group trial whose outcome is an
// event count per subject or per unit of follow-up, compared as the
// difference d = λ₂ − λ₁ of the treatment and control Poisson rates by
// Mathews's large-sample z-test, or by its square-root-transformed form
// under plain equality. Every subject contributes the same exposure t;
// Machin's person-time formula is the same test sized as a total exposure.
// Besides power it sizes for precision: the half-width of the two-sided
// Wald interval of the rate difference. The size axis counts the control
// group; the treatment group holds r times as many, r the allocation ratio.
//
// Accuracy: closed forms, as accurate as the normal law (about 1e-15
// relative); powers, sizes and half-widths agree with R's qnorm and pnorm
// closed forms (tests/reference/rate_difference_reference.inc).

#include <expected>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::rates {

namespace two_poisson_difference {

// The design one evaluation reads, checked.
struct Design {
    double rate_control;    // λ₁ > 0
    double rate_treatment;  // λ₂ = λ₁ + d > 0
    double exposure;        // t > 0
    double n_control;       // n₁ ≥ 1, real during a search
    double n_treatment;     // n₂ = r·n₁

    // √(λ₁/(n₁t) + λ₂/(n₂t)), the standard error at the anticipated rates.
    double large_sample_se() const;
};

// The inputs in their fixed order: rate_control, rate_difference (λ₁ + d
// must stay positive), exposure_per_participant (1 when absent), the
// allocation and the size participants_per_group (at least 1); the first
// that is absent or refused is the answer.
std::expected<Design, ComputeError> read(const IdMap<double>& nums, const IdMap<double>& sizes);

}  // namespace two_poisson_difference

class TwoPoissonDifference final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in two_poisson_difference_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The design, the sidedness, then the statistic: the square-root form is
    // refused under a margin frame, whose margin lives on the rate scale.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // z(1 − α/2) times the large-sample standard error, whatever the statistic.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The rate ratio, then at a size the treatment group, the total exposure
    // and the expected events; each left out when it is not finite.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (two_poisson_difference_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // The precision sentence when the result solved for a half-width (its
    // confidence the level the interval was computed at), the power
    // sentence otherwise.
    // Defined in two_poisson_difference_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::rates
