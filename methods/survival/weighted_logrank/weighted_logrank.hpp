#pragma once
// "survival-weighted-logrank": a two-arm time-to-event trial whose treatment
// takes time to work — exponential control survival, the treatment at the
// control hazard until a delayed-onset time and at a lower hazard after it,
// uniform entry and one analysis at the end of a fixed follow-up — sized for
// the weighted log-rank test with Fleming–Harrington G(ρ, γ) weights (the
// log-rank at ρ = γ = 0), by Hasegawa's recursion after Lakatos or by the
// same trial simulated (Hasegawa 2014; Lakatos 1988).

#include <cstdint>
#include <expected>
#include <optional>

#include "core/contract/method.hpp"
#include "core/numeric/sim/survival/survival_trial.hpp"

namespace sorvelt::survival {

namespace weighted_logrank {

inline constexpr std::uint64_t max_intervals = 10000;
// The recursion's steps ⌊(T_a + T_f)·b⌋ are bounded so that one evaluation
// cannot run unbounded: nothing polls cancellation inside it.
inline constexpr std::uint64_t max_steps = 10000000;
// A search or a curve runs the recursion again at every size or effect it
// tries, a few hundred times at most (some 40 for a size, 190 for an
// effect, 250 for a size no study reaches), and nothing bounded the whole:
// 6 million steps a run took 3 s to size and 17.5 s to refuse. Within one,
// a run is bounded by this, which keeps a whole search to about a second
// (a run of 250,000 steps takes 3 ms).
inline constexpr std::uint64_t max_repeated_steps = 250000;

struct Design {
    double hazard_control = 0;
    double log_hazard_reduction = 0;
    double delay = 0;
    double accrual = 0;
    double follow_up = 0;
    double allocation_ratio = 1;
    double rho = 0;
    double gamma = 0;
    std::uint64_t intervals = 30;
    bool one_sided = false;
    bool simulated = false;

    // The recursion's steps over the study, ⌊(T_a + T_f)·b⌋.
    std::uint64_t steps() const;
    // The duration a study too long for the recursion is refused on: the
    // longer of accrual and follow-up.
    const char* longer_duration() const;
    // The recursion's power at N participants in all.
    double formula_power(double participants, const Analysis& analysis) const;
    // The refusal of a sub-interval too long for the hazards: an arm's hazard
    // times 1/b above 1 would count more events in one step of the recursion
    // than there are participants at risk. None when every step is short
    // enough.
    std::optional<ComputeError> step_refusal() const;
    // The refusal of a recursion too long to repeat, on the setting that
    // makes it long (the sub-intervals, or the study's length when even one
    // per unit time is too many): none within max_repeated_steps.
    std::optional<ComputeError> repeated_run_refusal() const;
    // The trial the simulated route draws at N participants in all.
    std::expected<sim::survival::SurvivalTrial, ComputeError> trial(double participants) const;
};

// The canonical value of name, or missing_parameter.
std::expected<double, ComputeError> need(const IdMap<double>& values, std::string_view name);

// Reads and checks the design in a fixed order; the first refusal is
// answered.
std::expected<Design, ComputeError> design_from(const IdMap<double>& values,
                                                const IdMap<std::string>& choices);

struct Moments {
    // The weighted log-rank statistic's standardised mean for one
    // participant in all (negative when the treatment lowers the hazard).
    double mean = 0;
    // Expected events per participant by the analysis.
    double events = 0;
};

// Lakatos's discrete-time walk through the study in ⌊(T_a + T_f)·b⌋
// sub-intervals of length 1/b: the arms' survival and shares at risk, the
// weighted numerator and its variance, the events. Each update factor is
// floored at 0, so that a hazard per sub-interval at or above 1 empties the
// arm rather than turning its shares negative. p is the control share.
Moments recursion(std::uint64_t b, double lambda, double psi, double delay, double accrual,
                  double follow_up, double p, double rho, double gamma);

}  // namespace weighted_logrank

class WeightedLogrank final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in weighted_logrank_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // On the simulated route, the largest trial the simulation draws.
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    // Defined in weighted_logrank_values.cpp, with the derived rows.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined in weighted_logrank_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in weighted_logrank_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::survival
