#pragma once
// "rates-andersen-gill": a two-arm trial whose subjects can have the event
// again and again (hospitalisations, exacerbations, falls), analysed by the
// Andersen–Gill model with the robust Wald test of β = ln θ, θ the
// event-rate ratio (treatment over control), as Tang and Fitzpatrick size
// it: a Weibull baseline rate Λ(t) = ψtᵏ in the control arm, uniform accrual
// over τa, a common end of study τf after the last recruit, exponential loss
// to follow-up at rate δ and a frailty variance (dispersion) in each arm.
// The one-sided rejection probabilities go through ratio::ratio_frame_power,
// so every analysis frame is sized. The size axis counts the control arm.
//
// Accuracy: the expected events m₁ and m₂ in closed form, each incomplete
// gamma integral scaled by its power of δ so that a tiny loss rate or a
// large shape keeps every digit, about 1e-13 relative against quadrature of
// their defining integrals (tests/reference/andersen_gill_events.inc); the
// power is then as accurate as the normal law.

#include <cmath>
#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::rates {

namespace andersen_gill {

// One control subject's expected events over the observed follow-up,
// m₁ = ∫₀ᵀ λ(t)w(t)e^(−δt) dt, and m₂ = ∫₀ᵀ Λ(t)λ(t)w(t)e^(−δt) dt, half the
// expected square of its cumulative intensity, with T = τa + τf, w(t) = 1 up
// to τf and (T − t)/τa after it (the share of recruits still in the study
// t after their entry). Checks nothing: callers pass ψ, k, τf above 0 and
// δ, τa at least 0. With their natural logarithms, which stay finite where
// m₁ or m₂ passes the largest double (a shape in the thousands over a long
// follow-up), so that ratios such as m₂/m₁² can still be formed.
struct ExpectedEvents {
    double m1 = 0;
    double m2 = 0;
    double ln_m1 = -INFINITY;
    double ln_m2 = -INFINITY;
};
ExpectedEvents expected_events(double scale, double shape, double loss_rate, double accrual,
                               double follow_up);

}  // namespace andersen_gill

class AndersenGill final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in andersen_gill_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::optional<EffectNull> effect_null() const override;
    // Reads and checks, in order: log_rate_ratio (finite), the Weibull shape
    // and scale and the follow-up (above 0), the accrual time and the loss
    // rate (at least 0, 0 when absent), the two dispersions (likewise), the
    // allocation, the size participants_per_group (at least 1, unrounded),
    // the expected events (above 0), then the sidedness. The variance is
    // taken at the anticipated ratio whatever null ratio is tested.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The expected events per control and per treatment subject, then at a
    // size the treatment arm and the events expected in both; none without
    // a positive shape, scale and follow-up, and a row that is not finite is
    // left out.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (andersen_gill_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in andersen_gill_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::rates
