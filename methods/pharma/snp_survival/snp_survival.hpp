#pragma once
// "pharma-snp-survival": a study of whether one SNP is associated with a
// censored time-to-event outcome, analysed by the Cox score test of the
// genotype coding (additive, dominant or recessive). The power is Owzar, Li,
// Cox and Vare's: the score's mean and variance per participant worked out
// under the alternative itself, for genotypes in Hardy–Weinberg equilibrium,
// exponential event times whose hazard is multiplied by Δ per unit of the
// coding, and censoring uniform over a follow-up [0, τ] chosen so that the
// share of participants with an observed event is ρ.
//
// Accuracy: the moments are integrals by an 8-point Gauss–Legendre rule on a
// geometric grid, with the running integrals by the same rule; powers agree
// with an evaluation of the moments from their definitions by
// scipy.integrate.quad to 1e-9 (tests/reference/snp_survival_reference.inc).

#include <array>
#include <expected>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::pharma {

namespace snp_survival {

inline constexpr std::string_view size_axis = "participants";

// The weights of the genotypes with 0, 1 and 2 copies of the risk allele.
using Coding = std::array<double, 3>;

// The score's moments per participant under the alternative.
struct ScoreMoments {
    // μ.
    double mean = 0.0;
    // σ₀²: the information at β = 0, with which the test standardises.
    double null_variance = 0.0;
    // σ₁²: the martingale term's variance (the approximate option).
    double martingale_variance = 0.0;
    // σ² = σ₁² + σ₂² (the exact option).
    double variance = 0.0;
    // τ: the censoring horizon that gives the event rate.
    double horizon = 0.0;
};

// The share of participants whose event is observed within a follow-up
// uniform on [0, τ]: 1 − Σ p_g (1 − e^(−λ_g τ))/(λ_g τ).
double event_share(const Coding& coding, double q, double delta, double tau);

// The moments by numerical integration; never fails (degenerate inputs give
// moments that are not positive or not finite).
ScoreMoments moments(const Coding& coding, double q, double delta, double rho);

enum class Variance { approximate, exact };

// The normal power of n participants from the moments.
double power(const ScoreMoments& m, Variance variance, bool one_sided, double n, double alpha);

}  // namespace snp_survival

class SnpSurvival final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in snp_survival_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::optional<EffectNull> effect_null() const override;
    // q, Δ and ρ, the coding, the variance option and n, then the moments
    // (refused when Δ's hazards overflow, when no follow-up reaches ρ or when
    // the variances are not positive) and the sidedness.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Outside 0.1 to 0.9 the score test's level is not controlled.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    // The expected number of events at the size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // No published example works this method.
    std::vector<Fixture> fixtures() const override;
    // Defined in snp_survival_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
