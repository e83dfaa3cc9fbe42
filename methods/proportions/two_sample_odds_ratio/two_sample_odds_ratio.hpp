#pragma once
// "proportions-two-sample-odds-ratio": two parallel groups (or cases and
// controls) with a binary outcome compared as an odds ratio ψ by the z-test
// on the log odds ratio, the Wald test a logistic regression runs. Its
// variance 1/(n_C p_C q_C) + 1/(n_T p_T q_T) is taken at the anticipated
// proportions (Ruda) or, for the equality test only, at one pooled
// proportion for both arms (Machin, after Vezazez and Campbell). The power is
// engine::normal_frame_power, so every analysis frame is sized. The effect is
// canonical as ln ψ; a margin M is entered as an odds ratio and used as
// |ln M|, so M and 1/M name the same pair of limits. The axis counts the
// control arm; the treatment arm has φ times as many, unrounded.
//
// Accuracy: closed forms over the normal law; against the same normal
// approximation computed in R
// (methods/proportions/tests/reference/ratio_powers_reference.inc) powers
// agree within 1e-14 absolute and sizes to the participant.

#include <expected>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::proportions {

namespace two_sample_odds_ratio {

// ln(a/(1 − a)) − ln(b/(1 − b)).
double log_odds_ratio(double a, double b);

// The treatment rate an odds ratio e^L implies beside the control rate,
// strictly inside (0, 1) whenever p_C is.
double treatment_rate(double p_c, double log_ratio);

}  // namespace two_sample_odds_ratio

class TwoProportionsOddsRatio final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads p_control, log_odds_ratio and the size, checks p_C inside (0, 1)
    // and at least one participant per arm; the pooled variance is refused
    // under a margin frame, as is a variance option that is not one of two.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The risk difference the odds ratio implies, the pooled proportion
    // (pooled variance only), the treatment arm (unequal arms only) and the
    // total.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (two_sample_odds_ratio_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::proportions
