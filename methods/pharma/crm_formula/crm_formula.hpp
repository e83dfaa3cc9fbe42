#pragma once
// "pharma-dose-escalation-crm-formula": a phase I trial run by a calibrated
// Bayesian CRM, sized by Cheung's (2013) closed-form accuracy: the logit of
// the probability of selecting the MTD is a regression, fitted to simulated
// trials, on the logit of the accuracy of the nonparametric optimal
// benchmark, itself a normal approximation in the target T, the doses K,
// the odds ratio OR between adjacent doses and the patients N (as PASS
// chapter 108 computes it). The engine finds the smallest N reaching a
// target accuracy, up to 1,024 patients.
//
// Accuracy: that of the normal law, about 1e-15 relative; the benchmark's
// complement is formed from the two upper tails, so the accuracy is never
// NaN (0 when the benchmark is not positive, 1 when its complement
// underflows). Accuracies and sizes agree with SciPy's norm
// (tests/reference/crm_formula_reference.inc).

#include <expected>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::pharma::crm_formula {

// The largest trial the formula is evaluated at.
inline constexpr double max_patients = 1024;

struct Configuration {
    double target = 0;
    double doses = 0;  // rounded, at least 2
    double odds_ratio = 0;
    bool corrected = true;

    // The DLT probabilities one dose below and one above the MTD.
    double toxicity_below() const;
    double toxicity_above() const;
    // The benchmark's accuracy B at n patients, clamped to [0, 1].
    double benchmark(double n) const;
    // Cheung's accuracy at n patients, in [0, 1].
    double accuracy(double n) const;
};

// T in (0, 1), K ≥ 2 and finite, OR > 1 and finite, in that order.
std::expected<Configuration, ComputeError> configuration(const IdMap<double>& nums,
                                                         const IdMap<std::string>& choices);

// The size "participants", rounded, from 1 to 1,024.
std::expected<double, ComputeError> patients(const IdMap<double>& sizes);

}  // namespace sorvelt::pharma::crm_formula

namespace sorvelt::pharma {

class CrmFormula final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in crm_formula_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The highest accuracy from 1 to 1,024 patients: a target above it is
    // out of the formula's range, whatever a search might try beyond.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    TargetStatement target_statement() const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined in crm_formula_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in crm_formula_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
