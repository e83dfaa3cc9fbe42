#pragma once
// "composite-win-ratio-stratified": a two-group stratified trial analysed
// by the weighted stratified win ratio (Dong et al. 2018) — every stratum's
// treated–control pairs compared on their own, the strata's wins and losses
// combined with fixed weights — tested by the z test of its logarithm with
// Yu & Ganju's variance carried across the strata, as PASS chapter 353 does.
// A power is a few sums over the strata and two normal-law calls.

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/composite/triple.hpp"

namespace sorvelt::composite {

namespace win_ratio_stratified {

struct Design {
    // One per stratum; the tie is the common tie probability.
    std::vector<win::Triple> triples;
    // As entered.
    std::vector<double> weights;
    // Normalised to sum to 1.
    std::vector<double> shares;
    double p_tie = 0;
    // The share of each stratum on treatment.
    double treated_share = 0.5;

    // The tie probability, the treated share, the three vectors and their
    // lengths, each stratum's triple, then the weights and the shares; the
    // first refusal is answered.
    static std::expected<Design, ComputeError> from(const IdMap<double>& nums,
                                                    const IdMap<std::vector<double>>& vectors,
                                                    const IdMap<std::string>& choices);

    struct AtSize {
        // The weighted stratified win ratio.
        double win_ratio = 0;
        // The variance of its logarithm.
        double variance = 0;
    };
    // At n participants in all.
    AtSize at(double n) const;
};

}  // namespace win_ratio_stratified

class WinRatioStratified final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in win_ratio_stratified_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::optional<EffectNull> effect_null() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The level on the side the power counts when the weighted win ratio is
    // 1, the strata's wins and losses balancing: a study of any size then
    // rejects no more often than at the level. The effect is the strata's
    // list, which the engine does not read as one number on its null.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined in win_ratio_stratified_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in win_ratio_stratified_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::composite
