#pragma once
// "survival-logrank-exponential": a two-arm survival trial sized on the
// difference of two constant hazards, λ_C − λ_T, with an accrual period, a
// further follow-up, non-uniform entry and losses to follow-up (Lachin &
// Foulkes 1986; Ruda, Vodi, Vazu and Zodovazozo, §7.2). It solves for the
// participants per arm, the power, the detectable hazard reduction or the
// follow-up after accrual. The power comes from the formula of
// logrank_exponential_power.hpp, or from the log-rank test run on simulated
// trials when the option "route" is "simulation".
//
// The control arm and the effect may be entered as hazards, medians or
// survival proportions at a stated time; the canonical values are the
// control hazard "hazard_control" and the hazard reduction
// "hazard_difference", on which a margin of the frame modifier also lives.

#include <expected>
#include <optional>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::survival {

// The examples built from Lachin and Foulkes's paper (§2 and Tables 1 to 3),
// in the order of their tables.
std::vector<Fixture> lachin_foulkes_1986();

class LogrankExponential final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in logrank_exponential_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // On the simulated route, the largest trial the simulation draws.
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    // The conversions and the derived rows are defined in
    // logrank_exponential_values.cpp.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (logrank_exponential_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in logrank_exponential_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::survival
