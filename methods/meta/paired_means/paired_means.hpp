#pragma once
// "meta-paired-means": a planned systematic review of K paired studies
// (pre–post measurements or crossovers), each summarised by the mean paired
// difference over the within-subject standard deviation σ_w, pooled under a
// fixed-effect or a random-effects model (Hedges and Pigott 2001, as PASS
// chapters 638–639 give it). A study of n pairs with the within-pair
// correlation r estimates δ with the within-study variance
// (1 − r)·2·(1/n + δ²/(2n)).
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

namespace paired_means {

inline constexpr std::string_view per_study_axis_id = "pairs_per_study";

// One average study: δ and its within-study variance.
struct Study {
    double standardised_difference;
    double variance;
};

// (1 − r)·2·(1/n + δ²/(2n)).
double variance_of(double delta, double r, double n);

}  // namespace paired_means

class MetaPairedMeans final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in paired_means_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Along pairs_per_study under τ² > 0: the power of K studies of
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
    // Defined beside the published examples (paired_means_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in paired_means_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;

    // The study the power reads, checked in order: δ, r, the size n, then
    // n ≥ 2 and −1 ≤ r < 1.
    static std::expected<paired_means::Study, ComputeError> design(const IdMap<double>& nums,
                                                                   const IdMap<double>& sizes);
    // The within-study variance of the study at one map of values and sizes,
    // without refusals: nothing unless δ, r and n are there, n > 0 and r < 1.
    static std::optional<double> variance_at(const IdMap<double>& values);
};

}  // namespace sorvelt::meta
