#pragma once
// "meta-correlation": a planned systematic review of K studies that each
// report a correlation, pooled on Fisher's z scale under a fixed-effect or a
// random-effects model (Hedges and Pigott 2001, as PASS chapters 636–637 give
// it). A study of N participants estimates z = atanh ρ with the
// within-study variance 1/(N − 3).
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

namespace correlation {

inline constexpr std::string_view per_study_axis_id = "participants_per_study";

// One average study: Fisher's z and its within-study variance.
struct Study {
    double fisher_z;
    double variance;
};

}  // namespace correlation

class MetaCorrelation final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in correlation_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Along participants_per_study under τ² > 0: the power of K studies of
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
    // Defined beside the published examples (correlation_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in correlation_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;

    // The study the power reads, checked in order: z, the size N, N > 3.
    static std::expected<correlation::Study, ComputeError> design(const IdMap<double>& nums,
                                                                  const IdMap<double>& sizes);
};

}  // namespace sorvelt::meta
