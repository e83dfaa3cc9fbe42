#pragma once
// "proportions-two-sample-risk-ratio": two parallel groups with a binary
// outcome compared as a risk ratio ρ = p_T / p_C by Farrington and
// Manning's likelihood score test: the statistic p̂_T − ρ₀·p̂_C over its
// standard error at the rates restricted, by maximum likelihood, to the
// ratio ρ₀ under test (proportions::score), the power from the normal
// approximation with the standard error at the anticipated rates, under
// every analysis frame (ratio::ratio_frame_power). The effect is canonical
// as ln ρ; a margin M is entered as a risk ratio and used as |ln M|, so M and
// 1/M name the same pair of limits. The axis counts the control arm; the
// treatment arm has φ times as many, φ the allocation ratio, unrounded.
//
// Accuracy: closed forms over the normal law and the restricted rates;
// against the same normal approximation computed in R
// (methods/proportions/tests/reference/ratio_powers_reference.inc) powers
// agree within 1e-14 absolute and sizes to the participant.

#include <expected>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::proportions {

class TwoProportionsRiskRatio final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads p_control, log_risk_ratio and the size, checks p_C and the
    // implied treatment rate inside (0, 1) and at least one participant per
    // arm; a restricted fit without a solution answers its refusal.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The treatment rates at the two limits of the margin, then the total.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (two_sample_risk_ratio_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::proportions
