#pragma once
// "survival-logrank-stratified": a two-arm time-to-event trial analysed with
// strata (centres, risk groups). Each stratum has its share of the
// participants and its control-arm survival at a stated time τ; survival is
// exponential within a stratum with one hazard ratio common to all; entry is
// uniform over the accrual period R and everyone is followed to R + F. Two
// analyses: the stratified log-rank test, Schoenfeld's formula with the
// events summed over strata (Palta and Amini 1985, Equation 2), and the
// stratified exponential test combining the strata's log hazard ratios with
// inverse-variance weights (Bernstein and Lagakos 1978, Section 2). It
// solves for the participants in total, the power and the follow-up after
// accrual.
//
// Accuracy: closed form on the exponential model's event probability
// (exponential_model.hpp), about 1e-14 relative in power.

#include <expected>
#include <optional>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::survival {

namespace logrank_stratified {

// The inputs of one power evaluation.
struct Design {
    // Each stratum's share over the sum of the shares, in stratum order.
    std::vector<double> weights;
    // Each stratum's control hazard −ln S / τ.
    std::vector<double> hazards;
    // θ = −ln HR; the treatment hazard of a stratum is e^(−θ) times its own.
    double theta = 0.0;
    // π = r / (r + 1), the share of every stratum on treatment.
    double treatment_fraction = 0.5;
    // R.
    double accrual = 1.0;
    bool is_one_sided = false;
    // The stratified exponential test; otherwise the stratified log-rank.
    bool is_exponential = false;

    // The power at N participants in all with the follow-up F after
    // accrual, or with every event observed when F is absent (the ceiling
    // no follow-up passes). Only the first min(lengths) strata are used.
    double power(double participants, std::optional<double> follow_up,
                 const Analysis& analysis) const;
    // Σ w_s (π·P_T,s + (1 − π)·P_C,s): a participant's probability that
    // their event is observed by R + F, pooled over strata and arms.
    double pooled_event_probability(double follow_up) const;
};

struct Strata {
    std::vector<double> weights;
    std::vector<double> hazards;
};

// Checks the per-stratum inputs (one of each per stratum, shares finite and
// positive, survivals strictly inside (0, 1), τ positive) and converts them.
std::expected<Strata, ComputeError> strata(std::span<const double> shares,
                                           std::span<const double> survivals, double tau);

// A power computation's design with its two sizes.
struct Read {
    Design design;
    double participants = 0.0;
    double follow_up = 0.0;
};

// Reads every input of a power computation in a fixed order and answers the
// first refusal.
std::expected<Read, ComputeError> read(const PowerContext& ctx);

}  // namespace logrank_stratified

class LogrankStratified final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in logrank_stratified_schema.cpp.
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
    // Defined beside the published examples (logrank_stratified_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in logrank_stratified_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::survival
