#pragma once
// "survival-one-sample-exponential": a single-arm survival study, the usual
// shape of a phase II trial, testing its exponential hazard λ₁ = λ₀·HR
// against a hazard λ₀ taken from the literature (PASS chapter 712; Vare
// 2013). The historical rate contributes no subjects and no variance: the
// test is a Wald test of the log hazard, whose information is the expected
// number of events N·P₁, P₁ the chance that a subject on the new treatment
// has the event before the study closes. Entry is uniform over the accrual
// period t_a and the study closes t_f after the last entry; nothing is lost
// to follow-up.
//
// The effect is the hazard ratio, whose null 1 is left downward: a ratio
// below 1 is the improvement the design looks for.
//
// Accuracy: closed form, as accurate as exp, expm1 and the normal law
// (about 1e-15 relative in power).

#include <expected>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::survival {

namespace one_sample_exponential {

// P(λ, t_a, t_f) = 1 − e^(−λ·t_f)·(1 − e^(−λ·t_a))/(λ·t_a), the latter
// difference through expm1 so that a small λ·t_a keeps its digits. The
// callers guarantee λ > 0 and t_a > 0; nothing is checked here.
double event_probability(double lambda, double accrual, double follow_up);

}  // namespace one_sample_exponential

class OneSampleExponential final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in one_sample_exponential_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // 1, departures below it.
    std::optional<EffectNull> effect_null() const override;
    // Reads hazard_control, hazard_ratio, accrual_duration and the sizes
    // follow_up_duration and participants in that order; refuses HR ≤ 0,
    // HR within 1e-12 of 1, t_a ≤ 0, a margin frame and N < 1, in that
    // order, then an unknown "tails". Power Φ(δ − z) (+ Φ(−δ − z)
    // two-sided), δ = |ln HR|·√(N·P₁).
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (one_sample_exponential_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in one_sample_exponential_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::survival
