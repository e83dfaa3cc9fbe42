#pragma once
// "proportions-vaccine-efficacy-cohort": a placebo-controlled vaccine trial of
// a rare disease (Ruda, Vodi, Vazu & Zodovazozo 2017, §20.6). Over the
// follow-up the incidence is p_C on placebo and p_T = p_C(1 − π) on vaccine,
// π the efficacy. The cases are Poisson, so given their total the share of
// them among the vaccinated is binomial; the test compares that share with
// its value under no efficacy, or under an efficacy threshold π₀ (the
// superiority margin), by the normal approximation with separate null and
// alternative variances: with u = n_C/n_T,
//   θ₀ = (1 − π₀)/(u + 1 − π₀),  θ₁ = R/(u + R),  R = 1 − π,
//   D = p_T·n_T + p_C·n_C expected cases,
//   power = Φ((√D(θ₀ − θ₁) − z·√(θ₀(1 − θ₀))) / √(θ₁(1 − θ₁))),
// plus the other tail when two-sided. The same design is also sized to the
// precision of Katz's interval for log(p_T/p_C), half-length
// z(1−α/2)·√((1 − p_T)/(n_T p_T) + (1 − p_C)/(n_C p_C)), entered on the log
// scale or as the width W of the efficacy interval 1 − R·e^(±d), which is
// 2R·sinh(d), so d = asinh(W/(2R)).
//
// The placebo arm is the size axis; the vaccinated arm holds r times as many,
// r the allocation modifier's ratio.
//
// Accuracy: closed forms, as accurate as the normal law (about 1e-15
// relative); powers, half-lengths and sizes agree with R
// (methods/proportions/tests/reference/vaccine_efficacy_reference.inc).

#include <expected>

#include "core/contract/method.hpp"

namespace sorvelt::proportions {

namespace vaccine_efficacy {

// What the power and the half-length are computed from, the arms unrounded.
struct CohortDesign {
    double p_t;
    double p_c;
    double n_t;
    double n_c;
    double rr;
};

// Reads p_control, vaccine_efficacy, allocation_ratio (1 when absent) and the
// size "participants_per_arm" in that order, then refuses p_C outside (0, 1),
// π ≥ 1, p_T ≥ 1 and fewer than one participant per arm, in that order.
std::expected<CohortDesign, ComputeError> cohort_design(const IdMap<double>& nums,
                                                        const IdMap<double>& sizes);

}  // namespace vaccine_efficacy

class VaccineEfficacyCohort final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in vaccine_efficacy_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Refuses lower values being better before anything else, then the design
    // quantities, a margin frame other than superiority (or a threshold of 1
    // or more), and an unknown "tails"; a superiority margin is one-sided
    // whatever "tails" says.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Katz's two-sided half-length after the design checks only.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The shares of the cases, the expected cases, the interval at the size
    // with its efficacy limits and width, and the arms' participants.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (vaccine_efficacy_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in vaccine_efficacy_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::proportions
