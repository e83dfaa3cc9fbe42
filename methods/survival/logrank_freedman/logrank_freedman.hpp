#pragma once
// "survival-logrank-freedman": a two-arm time-to-event trial analysed by
// the log-rank test, sized first on the events Freedman's formula needs
// (Freedman 1982; Machin, Campbell, Tan and Tan, Equations 7.7 and 7.8), the
// classical alternative to Schoenfeld's from which Machin's tables are
// built, and then on the participants who yield them. The formula is stated
// for the test of equality only: any margin frame is refused. Inputs,
// conversions, rows and the arms phrase are events.hpp's.
//
// Accuracy: closed form, as accurate as the normal law (about 1e-15
// relative in power).

#include <expected>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::survival {

namespace logrank_freedman {

// With HR′ = e^(−δ′): D = F·(1 + r·HR′)² / (r·(1 − HR′)²), Freedman's count
// (z_power + z_α)²·((1 + HR′)/(1 − HR′))² at equal allocation.
double events_required(double f, double r, double delta);

}  // namespace logrank_freedman

class LogrankFreedman final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The standardised effect (1 − HR)/(1 + r·HR) with standard error
    // 1/√(r·D) at the expected events D = Ψ·n·(1 + r); a frame with a margin
    // is refused after the inputs are read.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (logrank_freedman_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in logrank_freedman_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::survival
