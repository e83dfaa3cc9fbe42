#pragma once
// "survival-cure-logrank": a two-arm time-to-event trial in which a fraction
// of each arm is cured and never has the event, sized for the log-rank test
// under the proportional hazards mixture cure model (Vazu, Vodir & Lu 2012)
// with Weibull latency and uniform, increasing or decreasing entry; the
// participants or the follow-up solved, by the asymptotic mean and variance
// of the log-rank statistic or by the same trial simulated.

#include <expected>
#include <optional>

#include "core/contract/method.hpp"
#include "methods/survival/cure_logrank/cure_model.hpp"

namespace sorvelt::survival {

namespace cure_logrank {

// The formula's power at n participants in all: the log-rank statistic's
// per-participant mean I_2·S and variance I_1·S (S = (1 − π_0)·p·(1 − p))
// from the integrals in `mode`, tested at the analysis's level. 0 when the
// variance is not positive, since no event can be observed.
double formula_power(const Design& design, Mode mode, double n, double follow_up,
                     const Analysis& analysis);

}  // namespace cure_logrank

class CureLogrank final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in cure_logrank_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // On the simulated route, the largest trial the simulation draws.
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    // Defined in cure_logrank_values.cpp, with the derived rows.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined in cure_logrank_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in cure_logrank_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::survival
