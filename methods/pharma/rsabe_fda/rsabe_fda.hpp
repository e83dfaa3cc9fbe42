#pragma once
// "pharma-rsabe-fda": a replicate crossover sized for the bioequivalence of
// a highly variable drug under the FDA's reference-scaled average
// bioequivalence with mixed scaling. A simulated study whose estimated
// reference SD s_WR is at least the switching SD passes when its estimated
// ratio lies within 0.80–1.25 and Howe's upper bound of
// (μT − μR)² − θσ²_WR is at most 0, θ = (ln 1.25/σ_W0)²; below the switch,
// when its (1 − 2α) interval lies within 80.00–125.00%. Studies are drawn by
// subject contrasts, the test's within-subject SD a multiple of the
// reference's and a subject-by-formulation interaction optional.
//
// Accuracy: a Monte Carlo estimate, with the binomial standard error of its
// replicates; powers agree with an independent vectorised R simulation
// within three joint standard errors (tests/reference/rsabe_fda_reference.inc).

#include <expected>
#include <string_view>

#include "core/contract/method.hpp"
#include "methods/pharma/scaled_be.hpp"

namespace sorvelt::pharma {

namespace rsabe_fda {

// What one power evaluation builds once and its replicates only read.
struct Setting {
    scaled_be::ContrastModel model;
    double sd_switch = 0.294;
    scaled_be::ScaledCriterion criterion;

    // The scaled branch at and above the switch, the unscaled one below it
    // (and for an undefined s_WR).
    bool passes(const scaled_be::Draw& draw) const;
};

// θ = (ln 1.25/σ_W0)².
double theta(double sigma_w0);

}  // namespace rsabe_fda

class RsabeFda final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in rsabe_fda_schema.cpp.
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
    // Defined in rsabe_fda_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in rsabe_fda_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
