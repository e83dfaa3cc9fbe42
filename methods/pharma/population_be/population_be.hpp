#pragma once
// "pharma-population-be": a two-sequence, two-period crossover sized to show
// population bioequivalence, the aggregate criterion that compares the test
// formulation's mean and total variance with the reference's, scaled by the
// reference's total variance or by the regulatory constant σ₀², claimed when
// a one-sided upper confidence bound of its linearised form λ falls below
// zero (Ruda's §10.3). The power is the normal approximation to the moment
// estimator of λ, Φ(−λ·√(n/ζ) − z₁₋α), which the engine solves for the
// subjects per sequence like any continuous design (Equation 10.11 before
// rounding).
//
// Accuracy: that of the normal law, about 1e-15 in power; criteria and sizes
// agree with R's qnorm and uniroot (tests/reference/population_be_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::pharma::population_be {

inline constexpr std::string_view size_axis = "participants_per_sequence";

// The criterion at the canonical inputs.
struct Criterion {
    // λ = δ² + σ²_TT − σ²_TR − θ·max(σ²_TR, σ₀²); negative means bioequivalent.
    double lambda;
    // n times the variance of the estimated λ, n the subjects per sequence.
    double zeta;
    // σ²_TT = σ²_BT + σ²_WT and σ²_TR = σ²_BR + σ²_WR.
    double var_total_test;
    double var_total_reference;
    // (δ² + σ²_TT − σ²_TR) / max(σ²_TR, σ₀²), to compare with θ_PBE.
    double theta_at_values;
    // σ²_TR ≥ σ₀².
    bool reference_scaled;
};

// Reads the difference, the four SDs, the correlation, θ_PBE and σ₀ in this
// order (the first absent one missing); refuses a ζ that is not finite and
// positive on "sd_within_test".
std::expected<Criterion, ComputeError> criterion(const IdMap<double>& nums);

// A published example's entries: the SDs σ_BT, σ_BR, σ_WT, σ_WR and δ, with
// ρ 0.75, one-sided α 0.05 and a target power of 0.8.
RawValues values(double sd_between_test, double sd_between_reference, double sd_within_test,
                 double sd_within_reference, double mean_difference);

}  // namespace sorvelt::pharma::population_be

namespace sorvelt::pharma {

// The method's own published examples in their published order.
std::vector<Fixture> population_be_examples();

class PopulationBioequivalence final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in population_be_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The criterion, then the size (at least two per sequence), unrounded.
    // A criterion that is not met still answers, at or below α.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // α along the subjects per sequence when λ ≥ 0, with the reason.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    // λ, θ at the values, the total variances and ζ; the total with the size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (population_be_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in population_be_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
