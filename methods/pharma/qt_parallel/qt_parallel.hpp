#pragma once
// "pharma-qt-parallel": two parallel groups compared on the mean QT (or QTc)
// interval at one time point, each subject's value the mean of K replicate
// ECG recordings, after Ruda's random-subject model: one recording has
// variance σ² = σ_s² + σ_e², the replicates of a subject are correlated with
// ρ = σ_s²/σ², and a subject's mean has variance σ²·f with the replicate
// factor f = ρ + (1 − ρ)/K. With n control and r·n treated subjects the
// difference has standard error σ√((1/n + 1/(r·n))·f), tested by the normal
// approximation under the run's analysis frame.
//
// The functions in qt_parallel:: are shared with the crossover QT design.
//
// Accuracy: that of the normal law, about 1e-15 in power; powers and sizes
// agree with R's pwr.norm.test at d = δ/√(2f) (tests/reference/qt_parallel_reference.inc).

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::pharma::qt_parallel {

inline constexpr std::string_view size_axis = "participants_per_arm";

// The five parameters both QT designs enter (the replicates K, their
// correlation ρ, the difference in milliseconds or standardised, the SD of a
// single recording σ) and the group "effect" they are entered in.
struct SharedParams {
    std::vector<ParamSpec> params;
    ParameterisationGroup effect;
};
SharedParams shared_params();

// Sample size, power and detectable effect; precision, assurance and
// duration refused with their reasons.
std::vector<TargetAvailability> targets();

// (K, ρ) from the canonical values: missing K, then missing ρ, then K below
// 1, then ρ outside [0, 1] refused, in that order.
struct Replicates {
    double k;
    double rho;
};
std::expected<Replicates, ComputeError> replicates_and_correlation(const IdMap<double>& nums);

// ρ + (1 − ρ)/K: a subject's mean's variance as a fraction of a recording's.
double replicate_factor(const Replicates& r);

// The canonical difference from the variant "difference" or "standardised"
// (δ·σ); another group or variant refused.
std::expected<std::optional<double>, ComputeError> effect_to_canonical(std::string_view group,
                                                                       std::string_view variant,
                                                                       const Values& values);
std::optional<std::vector<IdValue>> effect_from_canonical(std::string_view group,
                                                          std::string_view variant,
                                                          const Values& values);

// "a standardised difference δ = d/σ of 0.4" or "a difference of 8 in mean QT
// interval", as the chosen variant of "effect" enters it.
std::string quoted_effect(const Reported& reported, double d, double sd);

// The replicate factor and the SD of a subject's mean, when K, ρ and σ are
// present and usable; no rows otherwise.
std::vector<DerivedExtra> replicate_rows(const Values& values);

// The request values of one cell of Ruda's tables: δ standardised, σ 1, K
// replicates correlated with ρ, two-sided 0.05, the target power.
RawValues ruda_cell(std::int64_t k, double delta, double rho, double power);

// Ruda's §20.1, the one reference of both QT designs.
std::vector<Reference> references();

}  // namespace sorvelt::pharma::qt_parallel

namespace sorvelt::pharma {

// The method's own published examples in their published order.
std::vector<Fixture> qt_parallel_examples();

class QtParallel final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in qt_parallel_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads d, σ, K and ρ, the allocation ratio r (1 when absent), then the
    // control group's n; fewer than one subject per group is refused.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (qt_parallel_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in qt_parallel_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
