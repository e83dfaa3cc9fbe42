#pragma once
// "composite-win-ratio": a two-group trial whose prioritised composite is
// analysed by comparing every treated participant with every control
// participant, sized on the win ratio (Pocock et al. 2012) or the same
// design spelled as the win odds, the net benefit or the win probability.
// The formula route tests the log win ratio with Yu & Ganju's or Mao et
// al.'s null variance, or the win probability by Noether's formula with
// ties; the simulated route draws the hierarchical trial and compares every
// pair within its shared follow-up.

#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>

#include "core/contract/method.hpp"
#include "core/numeric/sim/work_bound.hpp"
#include "methods/composite/hierarchical_trial.hpp"
#include "methods/composite/triple.hpp"

namespace sorvelt::composite {

namespace win_ratio {

struct WinRatioDesign {
    double zeta2 = 0;
    double w0 = 0;
    win::Triple triple;
    win::WinStatistic statistic = win::WinStatistic::log_win_ratio;
    bool mao = false;
};

// The tie probability, the win ratio and its triple, the dispersion and the
// statistic, in that order; the first refusal is answered.
std::expected<WinRatioDesign, ComputeError> design_from(const IdMap<double>& nums,
                                                        const IdMap<std::string>& choices);
// "log_win_ratio" (also when absent) or "win_probability"; refused on
// "statistic" otherwise.
std::expected<win::WinStatistic, ComputeError> statistic_of(const IdMap<std::string>& choices);
// The drawn trial at n control participants and r treated per control; the
// hazards, periods and losses read and checked in the schema's order.
std::expected<win::HierarchicalTrial, ComputeError> trial_from(const IdMap<double>& nums, double n,
                                                               double r);

// The pairs one evaluation of the simulated route may compare over all its
// trials: about 14 seconds of one core's time, under two on eight, where an
// unbounded search ran for minutes; the formula route sizes a larger trial.
inline constexpr sim::WorkBound simulated_work{1e10};

// The largest control arm whose simulated trial compares at most the work
// bound's share of pairs for each of `trials` trials at r treated per
// control; 0 when none does.
double largest_simulated_arm(double r, std::uint64_t trials);

}  // namespace win_ratio

class WinRatio final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in win_ratio_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    std::optional<EffectNull> effect_null() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The level when the simulation draws both arms from one law (a death
    // hazard ratio of 1, and a non-fatal one of 1 or no second layer): a
    // study of any size then wins no more often than at the level. The
    // simulation's effect is those hazard ratios, not the win ratio the
    // engine reads.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    // On the simulated route, the largest trial the simulation compares.
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    // Defined in win_ratio_layers.cpp.
    std::vector<SimulatedRow> simulated_extras(const PowerContext& ctx) const override;
    std::vector<Reference> references() const override;
    // Defined in win_ratio_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in win_ratio_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::composite
