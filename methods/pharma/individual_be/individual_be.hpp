#pragma once
// "pharma-individual-be": a two-sequence replicated crossover (the 2×4
// TRTR/RTRT design or the 2×3 extra-reference TRR/RTR design) sized to show
// individual bioequivalence, the aggregate criterion that weighs the mean
// difference, the subject-by-formulation interaction and the within-subject
// variances against the reference's within-subject variance or σ₀², claimed
// when Hyslop, Hsuan and Holder's one-sided upper confidence bound of its
// linearised form γ falls below zero (Ruda's §10.4). The size is the
// smallest whole number per sequence meeting Equation 10.18,
// γ + √U(n, α) + √U(n, β) ≤ 0, that certifies a power at all, found by the
// method's own search; the power is the one that equation certifies at a
// size.
//
// Accuracy: that of the t and χ² quantiles inside U (about 1e-12 relative)
// and of Brent's root in β (1e-9); sizes and certified powers agree with R's
// qt, qchisq and uniroot (tests/reference/individual_be_reference.inc).

#include <cstdint>
#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::pharma::individual_be {

inline constexpr std::string_view size_axis = "participants_per_sequence";
// The largest design the search looks at, per sequence.
inline constexpr std::uint64_t size_cap = 100000;

// The inputs as the formulas use them, the squares formed from the SDs as
// entered (so σ_WR equal to σ₀ compares equal).
struct Ibe {
    double mean_difference;
    double var_interaction;
    double var_within_test;
    double var_within_reference;
    double theta;
    // σ₀, not squared.
    double sigma_0;
    // The 2×4 crossover; false for the 2×3 extra-reference design.
    bool four_period;

    // Reads "sd_interaction", "sd_within_test", "sd_within_reference",
    // "mean_difference", "theta_ibe" and "sigma_0" in this order (the first
    // absent one missing) and the choice "design".
    static std::expected<Ibe, ComputeError> read(const IdMap<double>& nums,
                                                 std::string_view design);

    bool reference_scaled() const { return var_within_reference >= sigma_0 * sigma_0; }
    // γ = δ² + σ²_D + σ²_WT − σ²_WR − θ·max(σ²_WR, σ₀²); negative means
    // bioequivalent.
    double gamma() const;
    // σ²_ab = σ²_D + c·σ²_WT + ½σ²_WR, c ½ for the 2×4 crossover and 1 for the
    // 2×3 design (which has no separate estimate of σ²_WT).
    double var_contrast() const;
    // The sum U of squared confidence-limit distances at n per sequence (not
    // necessarily whole) and level β, whose root added to γ is the upper
    // bound at that level.
    double u(double n, double beta) const;
    // The refusal of a γ at zero or above, on "sd_within_reference" or the
    // input of a term that takes up its room alone (criterion_culprit).
    ComputeError refuse_not_equivalent() const;
};

// A published example's entries: σ_D, σ_WT, σ_WR, δ and the design, at
// one-sided α 0.05 and a target power of 0.8.
RawValues values(double sd_interaction, double sd_within_test, double sd_within_reference,
                 double mean_difference, std::string_view design);

}  // namespace sorvelt::pharma::individual_be

namespace sorvelt::pharma {

// The method's own published examples in their published order.
std::vector<Fixture> individual_be_examples();

class IndividualBioequivalence final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in individual_be_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    // The inputs, a target power above one half and below 1, γ < 0, then
    // the smallest whole size from 2 to 100000 meeting Equation 10.18 whose
    // certified power is at least the target (aggregate::certifies).
    std::expected<Design, ComputeError> design(const PowerContext& ctx, double goal) const override;
    std::string_view effect_param() const override;
    // The inputs, the size (at least two per sequence), γ < 0, then the
    // certified power; a design that does not certify one half is refused.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // γ and σ²_ab; with the size, Ruda's recommended n* and the total.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (individual_be_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in individual_be_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
