#pragma once
// "pharma-dose-proportionality": a study showing exposure proportional to
// dose under the power model ln(exposure) = a + b·ln(dose). Proportionality
// is shown when the 1 − 2α interval for the slope lies within 1 ± δ,
// δ = ln θ_H / ln r over the r-fold dose range, tested as two one-sided tests
// of b − 1 at level α each (never halved), exactly by Student's t or by the
// normal approximation. Three designs: a crossover (every participant every
// dose), one parallel group per dose, and an incomplete block (m of the K
// doses per participant, every set of m doses in q sequences, a random
// subject intercept of variance ω²). Var(b̂) = F·σ²/n, F the inverse of the
// information about the slope at a size of one.
//
// Accuracy: that of the frame powers, about 1e-12 in the exact power (the
// noncentral t or a 32-point integral over the SD) and 1e-15 by the normal
// route; exact-route powers and sizes agree with R's integrate over the χ law
// of the SD within 1e-9 (tests/reference/dose_proportionality_reference.inc).

#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::pharma {

namespace dose_proportionality {

constexpr std::string_view axis = "participants";

enum class DesignKind : std::uint8_t { crossover, parallel, incomplete_block };

struct ProportionalityDesign {
    DesignKind kind = DesignKind::crossover;
    // The incomplete block's doses per participant m (2 ≤ m < K) and
    // sequences per set of doses q (whole, at least 1); unused otherwise.
    std::size_t doses_per_participant = 0;
    double sequences_per_set = 0;
};

struct ProportionalityPlan {
    ProportionalityDesign design;
    // K, the number of dose levels.
    std::size_t dose_count = 0;
    // r, the highest dose over the lowest.
    double dose_ratio = 0;
    // Σ (ln dᵢ − x̄)² over the doses as given.
    double log_dose_spread = 0;

    // q·C(K, m), the incomplete block's number of sequences; 0 otherwise.
    double sequences() const;
    // The information about the slope at a size of one, I = 1/F: Sxx for the
    // crossover and the parallel design; E·(m/K)·q·C(K, m)·Sxx for the
    // incomplete block, with E its between-subject efficiency at ω²/σ².
    double information(double sd_log, double between_variance_log) const;
    // The degrees of freedom of the t tests at n: n·K − 2 for the parallel
    // design, n − 1 otherwise.
    double df(double n) const;
};

// The lowest and highest dose, or invalid_parameter on "doses": fewer than
// two, a dose not positive and finite (the first one met), or two doses at
// the same level (within 1e-12 relative).
std::expected<std::pair<double, double>, ComputeError> checked_doses(std::span<const double> doses);

// The doses checked first, then the design id, then the incomplete block's
// m and q (ignored by the other designs).
std::expected<ProportionalityPlan, ComputeError> plan(std::string_view design,
                                                      std::span<const double> doses,
                                                      std::optional<double> doses_per_participant,
                                                      std::optional<double> sequences_per_set);

// The power at n by route "exact_t" or "normal", after the checks of the
// limit a, the SD and the between-subject variance, in that order.
std::expected<double, ComputeError> power_at(const ProportionalityPlan& plan,
                                             std::string_view power_computed_by,
                                             double log_ratio_limit, double slope, double sd_log,
                                             double between_variance_log, double n, double alpha);

}  // namespace dose_proportionality

// The method's own published examples in their published order.
std::vector<Fixture> dose_proportionality_examples();

class DoseProportionality final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in dose_proportionality_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads the doses, the design and its plan, the size, the route, then
    // the limit, the slope and the SD (ω² 0 when absent), and α.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // α on "participants" when the true slope lies on or outside the
    // acceptance interval; nothing on any other axis.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The dose range, the slope's limits, the design's variance factor and,
    // at a size, the total, the slope's standard error, the degrees of
    // freedom and the normal-approximation size; each stage stops the list
    // when its inputs are missing, and a value that is not finite is left out.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (dose_proportionality_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in dose_proportionality_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
