#pragma once
// "meta-mean-difference": a planned systematic review of K two-group studies
// of a continuous outcome, pooling their standardised mean differences under
// a fixed-effect or a random-effects model, the studies individually or
// cluster-randomised (Hedges and Pigott 2001, as PASS chapters 630–631 and
// 643–644 give it). Each study's standardised difference has the
// large-sample variance (n₁ + n₂)/(n₁n₂) + δ²/(2(n₁ + n₂)) at the effective
// group sizes N₁/DE and R·N₁/DE, with no small-sample correction.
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

// One average study: δ and the effective group sizes.
struct MeanDifferenceStudy {
    double standardised_difference;
    double group1_size;
    double group2_size;

    double variance() const;
};

class MetaMeanDifference final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in mean_difference_schema.cpp.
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
    // Defined beside the published examples (mean_difference_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in mean_difference_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;

    // The study the power reads, checked in order: δ, the size N₁ (at least
    // 2, for a standard deviation to exist), R > 0 and DE ≥ 1, each an
    // ordered comparison that a value that is not a number passes.
    static std::expected<MeanDifferenceStudy, ComputeError> design(const IdMap<double>& nums,
                                                                   const IdMap<double>& sizes);
    // The same from one map of values and sizes without refusals, for the
    // conversions, the rows and the sentence: nothing unless N₁ > 0, R > 0
    // and DE ≥ 1.
    static std::optional<MeanDifferenceStudy> study_at(const IdMap<double>& values);
};

}  // namespace sorvelt::meta
