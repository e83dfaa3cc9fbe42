#pragma once
// "pharma-nti-fda": a four-period full replicate crossover (TRTR | RTRT)
// sized for the bioequivalence of a narrow-therapeutic-index drug under the
// FDA's rule. A simulated study passes when the upper limit of the (1 − 2α)
// interval for σ_WT/σ_WR is at most the limit, its (1 − 2α) interval of the
// ratio lies within 80.00–125.00%, and Howe's upper bound of
// (μT − μR)² − θσ²_WR is at most 0 with θ = (ln Δ/σ_W0)². Studies are drawn
// by subject contrasts with the test's within-subject variance.
//
// Accuracy: a Monte Carlo estimate, with the binomial standard error of its
// replicates; powers agree with an independent vectorised R simulation
// within three joint standard errors (tests/reference/nti_fda_reference.inc).

#include <expected>
#include <string_view>

#include "core/contract/method.hpp"
#include "methods/pharma/scaled_be.hpp"

namespace sorvelt::pharma {

namespace nti_fda {

// What one power evaluation builds once and its replicates only read.
struct Setting {
    scaled_be::ContrastModel model;
    // L²·F, F the lower-α quantile of F on (df_wt, df_wr) degrees of freedom.
    double variability_bound = 0;
    scaled_be::ScaledCriterion criterion;

    // The variability comparison, the unscaled limits and the scaled
    // criterion, all three; their order changes no outcome.
    bool passes(const scaled_be::Draw& draw) const;
};

// θ = (ln Δ/σ_W0)².
double theta(double delta, double sigma_w0);

}  // namespace nti_fda

class NtiFda final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in nti_fda_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    std::optional<EffectNull> effect_null() const override;
    // The share of simulated studies that pass, on the run's simulation; a
    // Δ not above 1 is refused before any other input is read.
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
    // Defined in nti_fda_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in nti_fda_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
