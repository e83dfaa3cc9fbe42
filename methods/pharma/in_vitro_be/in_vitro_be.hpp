#pragma once
// "pharma-in-vitro-be": an in vitro bioequivalence study of a nasal aerosol or
// spray in the nonprofile analysis, sized in canisters of each product and
// measurements from each canister so that the upper confidence bound of the
// population bioequivalence criterion falls below zero (Ruda's §10.5). The
// criterion ζ is linearised into a point value plus the root of a sum U of
// squared confidence-limit distances of its components, and a design (m
// canisters, n measurements) meets Equation 10.23 when
// ζ + √U(m, n, α) + √U(m, n, β) ≤ 0. The design follows Ruda's procedure:
// the minimum of canisters with one measurement each, then more canisters
// (and replicates beyond the most available) or replicates from the minimum.
//
// Accuracy: that of the normal and χ² quantiles inside U (about 1e-12
// relative) and of Brent's root in β (1e-9); designs and certified powers
// agree with R's qnorm, qchisq and uniroot
// (tests/reference/in_vitro_be_reference.inc).

#include <cstdint>
#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::pharma::in_vitro_be {

inline constexpr std::string_view canisters_axis = "canisters_per_product";
inline constexpr std::string_view replicates_axis = "replicates_per_canister";
// The largest numbers of canisters and of replicates the searches look at.
inline constexpr std::uint64_t canister_cap = 100000;
inline constexpr std::uint64_t replicate_cap = 10000;

// The inputs as the formulas use them, the squares formed from the SDs as
// entered.
struct InVitro {
    double mean_difference;
    double var_between_test;
    double var_between_reference;
    double var_within_test;
    double var_within_reference;
    double theta;
    // σ₀, not squared.
    double sigma_0;

    // Reads "mean_difference", the four SDs, "theta_be" and "sigma_0" in this
    // order; the first absent one is missing.
    static std::expected<InVitro, ComputeError> read(const IdMap<double>& nums);

    double var_total_test() const { return var_between_test + var_within_test; }
    double var_total_reference() const { return var_between_reference + var_within_reference; }
    bool reference_scaled() const { return var_total_reference() >= sigma_0 * sigma_0; }
    // ζ = δ² + σ²_TT − σ²_TR − θ_BE·max(σ²_TR, σ₀²); negative means
    // bioequivalent.
    double zeta() const;
    // (δ² + σ²_TT − σ²_TR) / max(σ²_TR, σ₀²), to compare with θ_BE.
    double theta_at_values() const;
    // The sum U at m canisters and n measurements from each (not rounded)
    // and tail probability p; the within-canister terms only when n > 1.
    double u(double m, double n, double p) const;
    // Whether Equation 10.23 holds at (m, n) for the level and β, and the
    // design certifies a power at all (aggregate::certifies).
    bool meets(double m, double n, double alpha, double beta) const;
    // The refusal of a ζ at zero or above, on the reference's larger SD or
    // the input of a term that takes up its room alone (criterion_culprit).
    ComputeError refuse_not_equivalent() const;
};

// A published example's entries: σ_BT, σ_BR, σ_WT, σ_WR, δ and the
// procedure, at θ_BE 1.125, one-sided α 0.05 and a target power of 0.8.
RawValues values(double sd_between_test, double sd_between_reference, double sd_within_test,
                 double sd_within_reference, double mean_difference, std::string_view procedure);

}  // namespace sorvelt::pharma::in_vitro_be

namespace sorvelt::pharma {

// The method's own published examples in their published order.
std::vector<Fixture> in_vitro_be_examples();

class InVitroBioequivalence final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in in_vitro_be_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    // Ruda's procedure for a target power above one half and below 1.
    std::expected<Design, ComputeError> design(const PowerContext& ctx, double goal) const override;
    std::string_view effect_param() const override;
    // The inputs, both sizes (at least two canisters and one measurement),
    // ζ < 0, then the certified power; a design that does not certify one
    // half is refused.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // ζ, θ at the values and the total variances; with both sizes the
    // measurements of each product.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (in_vitro_be_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in in_vitro_be_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
