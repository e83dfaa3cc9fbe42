#pragma once
// "pharma-dose-escalation-crm": a phase I dose-escalation trial run by the
// one-parameter Bayesian continual reassessment method (O'Quigley, Pepe &
// Fisher 1990; Cheung 2011), each patient treated at the dose the model
// fitted to every outcome so far puts closest to the target toxicity. Its
// power is the probability of correct selection, the share of simulated
// trials of N patients that recommend the true MTD of a scenario; the size
// search finds the smallest such N up to 256. Beside it: the simulated
// selection, patients and DLTs per dose, the true MTD, Cheung's minimum
// size and the exact characteristics of the 3+3 design at the same doses.
//
// Accuracy: a Monte Carlo estimate, with its standard error reported; the
// published simulations of O'Quigley et al., Cheung & Chappell and Cheung
// reproduce within three standard errors, and two scenarios agree with an
// independent simulation (tests/reference/crm_reference.inc).

#include <cstddef>
#include <expected>
#include <string>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/pharma/dose_finding_model.hpp"

namespace sorvelt::pharma::crm {

// The checked design of one evaluation.
struct Design {
    dose_finding::Crm crm;
    std::vector<double> truth;
    std::size_t true_mtd = 0;
    std::size_t start = 0;
    bool no_skipping = false;
    // The name of its trials in the harness (sim::TrialKey).
    std::string key;
};

// The design at N patients, from the context's vectors, choices and
// numbers; refused in this order: the truth, the skeleton, the scenario, a
// tied true MTD, the prior.
std::expected<Design, ComputeError> design(const PowerContext& ctx, std::size_t patients);

}  // namespace sorvelt::pharma::crm

namespace sorvelt::pharma {

class CrmKernel final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in crm_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // 256 on "participants".
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    std::vector<SimulatedRow> simulated_extras(const PowerContext& ctx) const override;
    bool reads_alpha() const override;
    std::optional<PowerWords> power_words() const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined in crm_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in crm_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
