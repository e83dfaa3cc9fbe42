#pragma once
// "proportions-vaccine-efficacy-case-control": a retrospective, unmatched
// case-control study of a vaccine, sized to the precision of its efficacy
// interval (PASS chapter 209; O'Neill 1988). p₁ and p₂ are the vaccination
// prevalences among cases and controls and VE = 1 − OR, OR their odds ratio,
// so p₁ = OR·p₂/(1 − p₂ + OR·p₂). The study runs no test: the interval for
// log OR at n₁ cases and n₀ = k·n₁ controls has the half-length z(1−α/2)·√v
// with Robins, Breslow and Greenland's variance of one expected table
// (a = p₁n₁, b = (1 − p₁)n₁, c = p₂n₀, d = (1 − p₂)n₀, N = n₁ + n₀;
// P = (a + d)/N, Q = (b + c)/N, R = ad/N, S = bc/N):
//   v = P/(2R) + (PS + QR)/(2RS) + Q/(2S),
// which for one table is Woolf's 1/a + 1/b + 1/c + 1/d. The efficacy
// interval is 1 − OR·e^(±h); a width W on it is d = asinh(W/(2·OR)), a
// relative width RW the width RW·VE.
//
// Accuracy: closed form, about 1e-15 relative; half-lengths and sizes agree
// with R (methods/proportions/tests/reference/vaccine_efficacy_reference.inc).

#include <expected>

#include "core/contract/method.hpp"

namespace sorvelt::proportions {

namespace vaccine_efficacy {

struct CaseControlStudy {
    double cases;
    double controls;
    double p_cases;
    double p_controls;
};

// Reads p_controls and vaccine_efficacy, checks p₂ and 1 − VE > 0, reads
// the size "cases" (at least 1) and controls_per_case (above 0), then checks
// the p₁ the odds ratio implies, under "vaccine_efficacy".
std::expected<CaseControlStudy, ComputeError> case_control_study(const IdMap<double>& nums,
                                                                 const IdMap<double>& sizes);

// p₁ = OR·p₂/(1 − p₂ + OR·p₂), the vaccination prevalence among cases the
// odds ratio implies.
double case_prevalence(double odds_ratio, double p_controls);

// The Robins–Breslow–Greenland variance of log OR for the expected table.
double log_odds_ratio_variance(double cases, double controls, double p_cases, double p_controls);

// The interval at n₁ cases and n₀ controls: its half-length on log OR and
// its efficacy limits about OR' = p₁(1 − p₂)/(p₂(1 − p₁)).
struct Interval {
    double half_length;
    double lower;
    double upper;
};

Interval interval_at(double alpha, double cases, double controls, double p_1, double p_2);

}  // namespace vaccine_efficacy

class VaccineEfficacyCaseControl final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in vaccine_efficacy_case_control_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Always unsupported: the study runs no test.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The implied odds ratio and case prevalence, then at a size the
    // interval with its efficacy limits and widths, the controls and the
    // total.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (vaccine_efficacy_case_control_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::proportions
