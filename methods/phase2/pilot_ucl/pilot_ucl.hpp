#pragma once
// "pilot-main-trial-ucl": a two-arm parallel main trial with a continuous
// outcome, sized on the one-sided upper 100X% confidence limit of a pilot's
// standard deviation (Browne 1995), s·√(k / χ²(1 − X; k)) on the pilot's k
// degrees of freedom, so that the main trial reaches its target power after
// at least a proportion X of the pilots that could have been observed
// (Kieser & Wassmer 1996); by the exact pooled t or the normal approximation,
// under the run's analysis frame. The derived rows add the inflated SD, the
// inflation factor, the known-SD size and Whitehead's optimal pilot.
//
// Accuracy: that of engine::t_frame_power, engine::normal_frame_power and
// dist::chi2_quantile, about 1e-12 in power; the sizes of the published
// examples are exact.

#include <expected>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::phase2 {

namespace main_trial_ucl {

// The main trial's power at an SD sigma, per-arm size n and ratio r: the
// pooled t on n·(r + 1) − 2 degrees of freedom when exact, the normal
// approximation otherwise, under the analysis frame.
double main_power(bool exact, const Analysis& analysis, double difference, double sigma,
                  double allocation_ratio, double n);

// s·√(k / χ²(1 − X; k)).
double sd_upper_limit(double sd, double pilot_df, double confidence);

}  // namespace main_trial_ucl

// The method's published examples in their published order.
std::vector<Fixture> pilot_ucl_examples();

class PilotMainTrialUcl final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in pilot_ucl_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The pilot's degrees of freedom, the SD's upper limit, the inflation
    // factor, the known-SD size and the optimal-pilot rows; none unless every
    // input they need is present and in range, the target power included.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (pilot_ucl_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in pilot_ucl_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::phase2
