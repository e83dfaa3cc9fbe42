#pragma once
// "pharma-qt-crossover": a two-period, two-sequence crossover comparing two
// treatments on the mean QT (or QTc) interval at one time point, K recordings
// per subject, after Ruda's model with a random period effect of variance
// γσ². Each treatment is observed in only two periods, so that share of the
// difference's variance does not shrink with more subjects: with n subjects
// per sequence the difference has standard error σ√(γ + f/n), f the
// replicate factor of the parallel design, and the power is capped at its
// value at σ√γ. Tested by the normal approximation under the run's frame.
//
// Accuracy: that of the normal law, about 1e-15 in power; powers agree with
// R's pnorm and qnorm, sizes with the smallest whole n whose power reaches
// the target (tests/reference/qt_crossover_reference.inc).

#include <expected>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::pharma {

namespace qt_crossover {

inline constexpr std::string_view size_axis = "participants_per_sequence";

}  // namespace qt_crossover

// The method's own published examples in their published order.
std::vector<Fixture> qt_crossover_examples();

class QtCrossover final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in qt_crossover_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads d, σ, K and ρ, γ (not negative), then n per sequence (at least 1).
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The power at the standard error σ√γ that no size goes below, when γ > 0.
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
    // Defined beside the published examples (qt_crossover_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in qt_crossover_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
