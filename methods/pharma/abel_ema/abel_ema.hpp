#pragma once
// "pharma-abel-ema": a replicate crossover sized for the bioequivalence of a
// highly variable drug under the EMA's average bioequivalence with expanding
// limits. A simulated study passes when its estimated ratio lies within
// 0.80–1.25 and its (1 − 2α) confidence interval within exp(±L), L = ln 1.25
// up to a reference CV of cv_switch and k·s_WR beyond it, stopping at the
// SD of cv_cap. Each study is drawn through its sufficient statistics,
// analysed by the guideline's analysis of variance or by subject contrasts;
// the power is the share that pass.
//
// Accuracy: a Monte Carlo estimate, with the binomial standard error of its
// replicates; powers agree with an independent vectorised R simulation of
// both analyses within three joint standard errors
// (tests/reference/abel_ema_reference.inc).

#include <expected>
#include <string_view>

#include "core/contract/method.hpp"
#include "methods/pharma/scaled_be.hpp"

namespace sorvelt::pharma {

namespace abel_ema {

// The limit on the log scale for an estimated reference variance s²:
// k·min(s, sd_cap) when the estimated CV exceeds the switch, else ln 1.25.
struct WideningRule {
    double k = 0.76;
    double cv_switch = 0.3;
    double sd_cap = 0;

    double limit(double s2) const;
};

// The guideline's analysis of variance: fixed sequence, subject, period and
// formulation effects on all the data with one within-subject variance; the
// reference's variance from its own data. The residual sum of squares is
// drawn in two parts, the one the reference-only analysis sees (df_wr) and
// the rest, so the standard error and s_WR² are correlated as they are in the
// real analysis.
struct AnovaModel {
    double mean = 0;
    double se = 0;      // σ·√factor
    double factor = 0;  // scaled_be::ols_variance_factor
    double variance = 0;
    double df = 0;  // (P − 1)(N − 1) − 1
    double df_wr = 0;

    static AnovaModel make(const scaled_be::Layout& layout, double log_ratio, double sd);
    // z0, then the two pre-draws, then their chi-square draws.
    scaled_be::Draw draw(sim::Rng& rng) const;
};

// Whether a study passes: |estimate| ≤ ln 1.25 and |estimate| + t·se ≤ L.
bool passes(const scaled_be::Draw& draw, double t, const WideningRule& rule);

}  // namespace abel_ema

class AbelEma final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in abel_ema_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    std::optional<EffectNull> effect_null() const override;
    // The share of simulated studies that pass, on the run's simulation.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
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
    // Defined in abel_ema_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in abel_ema_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
