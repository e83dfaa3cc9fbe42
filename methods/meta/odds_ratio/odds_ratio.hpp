#pragma once
// "meta-odds-ratio": a planned systematic review of K two-group studies with
// a binary outcome, pooling their log odds ratios under a fixed-effect or a
// random-effects model, the studies individually or cluster-randomised
// (Hedges and Pigott 2001, as PASS chapters 632–633 and 645–646 give it).
// Each study's log odds ratio has the large-sample variance of its four
// expected cells at the effective group sizes N₁/DE and R·N₁/DE.
//
// Accuracy: the power is the review's normal power (about 1e-15 relative);
// against R's pwr.norm.test (tests/reference/) the powers agree within 1e-12,
// the study counts and per-study sizes exactly and the detectable effects
// within 1e-6.

#include <expected>
#include <optional>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::meta {

// One average study: θ, the group 1 risk P₁ it implies at P₂ (with 1 − P₁
// kept apart, so that a risk near 1 keeps its complement), the effective
// group sizes and P₂.
struct OddsRatioStudy {
    double log_odds_ratio;
    double p_treatment;
    double q_treatment;
    double group1_size;
    double group2_size;
    double p_control;

    // ((1/(n₂P₂) + 1/(n₁P₁)) + 1/(n₁(1 − P₁))) + 1/(n₂(1 − P₂)).
    double variance() const;
};

class MetaOddsRatio final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in odds_ratio_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Along participants_per_group under τ² > 0: the power of K studies of
    // unbounded size.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (odds_ratio_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in odds_ratio_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;

    // The study the power reads, checked in order: θ, P₂ (strictly between 0
    // and 1), the size N₁ (at least 1), R > 0 and DE ≥ 1.
    static std::expected<OddsRatioStudy, ComputeError> design(const IdMap<double>& nums,
                                                              const IdMap<double>& sizes);
    // The same from one map of values and sizes without refusals, for the
    // conversions, the rows and the sentence: nothing unless N₁ > 0, R > 0,
    // DE ≥ 1 and 0 < P₂ < 1.
    static std::optional<OddsRatioStudy> study_at(const IdMap<double>& values);
};

}  // namespace sorvelt::meta
