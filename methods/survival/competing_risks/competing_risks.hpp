#pragma once
// "survival-competing-risks": a two-arm time-to-event trial whose endpoint is
// one cause of failure while other causes compete with it, sized for the
// log-rank test on the cause-specific hazard (competing events censored;
// Pintilie 2002) or for Gray's test on the subdistribution hazard (Latouche
// & Porcher 2007), with constant hazards, uniform entry over R and a further
// follow-up F, the events of interest expected by R + F entering
// Schoenfeld's variance.

#include <expected>

#include "core/contract/method.hpp"

namespace sorvelt::survival {

namespace competing_risks {

struct Psi {
    double control = 0;    // ψ_C
    double treatment = 0;  // ψ_T
    double average = 0;    // ψ̄ = p ψ_C + (1 − p) ψ_T
};

struct Design {
    double hazard_event = 0;                // h_ev
    double hazard_competing_control = 0;    // h_cr,C
    double hazard_competing_treatment = 0;  // h_cr,T
    double log_hazard_reduction = 0;        // θ = −ln HR
    double accrual = 0;                     // R
    double allocation_ratio = 1;            // r, treatment per control
    bool subdistribution = false;
    bool one_sided = false;

    double control_share() const { return 1 / (1 + allocation_ratio); }
    // The probabilities that a participant's event of interest is observed
    // by the close R + F, each arm's entry spread uniformly over R.
    Psi psi(double follow_up) const;
    // The same probabilities as the follow-up grows without bound.
    Psi psi_unlimited() const;
    // The normal test's power on θ for d events of interest (0 when d ≤ 0).
    double power_at_events(double events, const Analysis& analysis) const;
};

// The canonical value of name, or missing_parameter.
std::expected<double, ComputeError> need(const IdMap<double>& values, std::string_view name);

// Reads and checks the design in a fixed order; the first refusal is
// answered.
std::expected<Design, ComputeError> design_from(const IdMap<double>& values,
                                                const IdMap<std::string>& choices);

}  // namespace competing_risks

class CompetingRisks final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in competing_risks_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Defined in competing_risks_values.cpp, with the derived rows.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined in competing_risks_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in competing_risks_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::survival
