#pragma once
// "survival-logrank-piecewise": a two-arm time-to-event trial sized by
// Lakatos's Markov model (piecewise.hpp), every rate set period by period:
// the control hazard, the share of the treatment effect in force (a delayed
// or fading effect), each arm's loss to follow-up, drop-in and
// non-compliance, staggered entry at relative rates per accrual period, and
// the weights of a weighted log-rank statistic (Lakatos 1988; Wu 2018,
// Chapter 7). The period is the unit of time: every hazard is per period.
// It solves for the participants in total, the power and the detectable log
// hazard reduction.

#include <expected>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/survival/piecewise.hpp"

namespace sorvelt::survival {

namespace logrank_piecewise {

// The inputs of one evaluation, read from the canonical values.
struct Design {
    std::vector<double> hazard_control;
    std::vector<double> hazard_treatment;
    std::vector<double> loss_control;
    std::vector<double> loss_treatment;
    std::vector<double> dropin;
    std::vector<double> noncompliance;
    // Empty under simultaneous entry.
    std::vector<double> accrual;
    std::vector<double> period_weights;
    unsigned intervals_per_period = 100;
    // Treatment participants per control participant.
    double allocation_ratio = 1.0;
    bool one_sided = false;

    // The first nine fields, borrowed.
    piecewise::MarkovDesign markov() const;
    // The power of the test in the frame at N participants in all (not
    // rounded between the arms), or the model's refusal; weights that leave
    // no event in the statistic are refused rather than answered as the
    // test's size.
    std::expected<double, ComputeError> power(double participants, const Analysis& analysis) const;
};

// Reads and checks the values in a fixed order and answers the first
// refusal; the per-period lists are read as stored and checked by the model.
std::expected<Design, ComputeError> design_from(const IdMap<double>& nums,
                                                const IdMap<std::vector<double>>& vectors,
                                                const IdMap<std::string>& choices);

// Each period's control hazard times HR raised to the period's onset
// fraction: h_k·exp(−θ·onset_k).
std::vector<double> treatment_hazards(std::span<const double> hazard_control,
                                      std::span<const double> effect_onset, double theta);

}  // namespace logrank_piecewise

class LogrankPiecewise final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in logrank_piecewise_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (logrank_piecewise_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in logrank_piecewise_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::survival
