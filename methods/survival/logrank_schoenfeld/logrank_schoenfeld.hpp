#pragma once
// "survival-logrank-schoenfeld": a two-arm time-to-event trial analysed by
// the log-rank test, or equally by the score test of the treatment
// coefficient in Cox's model, sized first on the events Schoenfeld's
// formula needs and then on the participants who yield them through the
// probability of an event (Schoenfeld 1983; Ruda, Vodi, Vazu and Zodovazozo
// §7.3; Machin, Campbell, Tan and Tan, Equation 7.6). It carries a margin on
// the log hazard ratio, so one formula serves superiority by a margin and
// non-inferiority. Inputs, conversions, rows and the arms phrase are
// events.hpp's.
//
// Accuracy: closed form, as accurate as the normal law (about 1e-15
// relative in power).

#include <expected>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::survival {

namespace logrank_schoenfeld {

// D = F·(1 + r)² / (r·δ′²): 4(z_power + z_α)²/δ′² at equal allocation.
double events_required(double f, double r, double delta);

}  // namespace logrank_schoenfeld

class LogrankSchoenfeld final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The log hazard ratio's standard error (1 + r)/√(r·D) at the expected
    // events D = Ψ·n·(1 + r), tested in the context's frame with the margin
    // taken in absolute value.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (logrank_schoenfeld_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in logrank_schoenfeld_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::survival
