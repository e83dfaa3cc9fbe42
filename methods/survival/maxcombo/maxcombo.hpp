#pragma once
// "survival-maxcombo": a two-arm time-to-event trial analysed by the
// MaxCombo test — the largest of up to four Fleming–Harrington weighted
// log-rank statistics against one critical value that allows for their
// correlation (Dod et al. 2020; Karrison 2016; Zhao et al. 2025). The
// formula route integrates the statistics' asymptotic means and covariance
// over the period model and evaluates a multivariate normal probability;
// the simulated route draws and tests whole trials, each with a critical
// value from its own estimated correlation.

#include <cstddef>
#include <expected>
#include <optional>
#include <vector>

#include "core/contract/method.hpp"
#include "core/numeric/dist/multivariate_normal.hpp"
#include "core/numeric/sim/survival/survival_trial.hpp"
#include "methods/survival/nph/model.hpp"

namespace sorvelt::survival {

namespace maxcombo {

inline constexpr std::size_t max_weights = 4;

// The smallest level of one tail (alpha one-sided, alpha / 2 two-sided) whose
// critical value keeps the power within 1e-6. The joint probability of the
// statistics is a fixed quadrature that reaches into the tails only to about
// 1e-6 absolute (dist::mvn_probability), a share of the level that grows as
// the level falls: against the exact law of three equicorrelated statistics
// (ρ from 0.5 to 0.99), the critical value at a tail of 0.005 is within 8e-7
// of the exact one, a power error under 3e-7, while at 0.0025 it is 2e-5 off
// and at 0.001 up to 1e-2 (engine::level_within_reach).
inline constexpr double smallest_tail = 0.005;
inline constexpr double smallest_level(bool one_sided) {
    return one_sided ? smallest_tail : 2 * smallest_tail;
}

// The statistics' joint law as it enters the multivariate normal: a weight
// whose statistic is an exact combination of two others is dropped and
// enters as a cut on them.
struct Reduced {
    struct Dropped {
        std::size_t index;
        // T_index = a·T_kept[0] + b·T_kept[1].
        double a, b;
    };
    std::optional<Dropped> dropped;
    // 0-based weight positions, in the order of the coordinates.
    std::vector<std::size_t> kept;
    // kept × kept, row-major.
    std::vector<double> correlation;

    // The critical value c at which the statistics stay at or below c (one
    // at a time within [−c, c] two-sided) with probability 1 − α.
    double critical(double alpha, bool two_sided) const;
    // The probability that no statistic reaches c when statistic j has the
    // drift mu[j] (every weight's, the dropped one's included).
    double accept(double c, const std::vector<double>& mu, bool two_sided) const;

    // Bounds on accept(c) without drift from the margins alone: no more than
    // the probability that the least likely coordinate stays within c, no
    // less than one minus the sum of every coordinate's probability of
    // leaving it (the dropped statistic's cut, a·X₁ + b·X₂, among them).
    struct Bounds {
        double lower, upper;
    };
    Bounds accept_bounds(double c, bool two_sided) const;
};

// The Fleming–Harrington weights (ρ, γ) of the test, 1 to 4 of them.
struct WeightSet {
    std::vector<nph::Weight> pairs;

    // Drops the one weight G(ρ, γ) that G(ρ + 1, γ) + G(ρ, γ + 1) in the set
    // makes redundant, keeping the correlation of the rest; refused on
    // "weight_set" when what is kept is not regular.
    std::expected<Reduced, ComputeError> reduce(const std::vector<double>& sd,
                                                const std::vector<double>& correlation) const;
    // One simulated Fleming–Harrington weight per pair, in order.
    std::vector<sim::survival::Weight> sim_weights() const;
};

// The drift per √participant, the standard deviation per participant and
// the correlation of the weights' statistics, from the model's moments.
struct Moments {
    std::vector<double> drift;
    std::vector<double> sd;
    std::vector<double> correlation;
};

struct Design {
    nph::Model model;
    WeightSet weights;
    bool one_sided = true;
    bool simulated = false;

    // Refused on "weight_set" when a weight's statistic has no variance.
    std::expected<Moments, ComputeError> moments() const;
    std::expected<double, ComputeError> formula_power(double participants, double alpha) const;
    // The trial the simulated route draws at N participants in all.
    std::expected<sim::survival::SurvivalTrial, ComputeError> trial(double participants) const;
    // Whether one drawn trial's MaxCombo test rejects at level α, with the
    // critical value of its own estimated correlation; undefined, and not
    // rejecting, when a weighted statistic has no variance (no event).
    sim::Verdict rejects(const sim::survival::LogrankStatistics& statistics, double alpha) const;
};

// The model, the weight set (its own exponents for "custom"), the route and
// the sidedness, in that order; the first refusal is answered.
std::expected<Design, ComputeError> design_from(const IdMap<double>& nums,
                                                const IdMap<std::vector<double>>& vectors,
                                                const IdMap<std::string>& choices);

}  // namespace maxcombo

class MaxCombo final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in maxcombo_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // On the simulated route, the largest trial the simulation draws.
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined in maxcombo_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in maxcombo_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::survival
