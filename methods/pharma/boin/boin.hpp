#pragma once
// "pharma-dose-escalation-boin": a phase I dose-escalation trial run by the
// Bayesian optimal interval design (Zov & Yuan 2015; Yuan et al. 2016):
// cohorts escalate, stay or de-escalate by comparing the DLT rate observed
// at the current dose with two fixed boundaries, a dose whose posterior
// probability of exceeding the target is above a cutoff is eliminated with
// every dose above it, and the MTD is selected at the end by isotonic
// regression. Its power is the simulated probability of correct selection;
// the size search finds the smallest maximum N up to 256. Beside it: the
// simulated selection rows, the share of trials selecting no dose, the
// expected patients, Zov & Yuan's risks of high toxicity and of poor
// allocation, the boundaries, the true MTD and the exact 3+3 rows.
//
// Accuracy: boundaries and elimination counts exact (closed forms and the
// regularised incomplete beta, agreeing with R's pbeta); the operating
// characteristics are Monte Carlo estimates with their standard errors,
// Zov & Yuan's Table 4 reproducing within three of them and agreeing with
// an independent simulation (tests/reference/boin_reference.inc).

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <vector>

#include "core/contract/method.hpp"
#include "core/numeric/sim/rng.hpp"
#include "methods/pharma/dose_finding_trials.hpp"

namespace sorvelt::pharma::boin {

// "Never" in the count tables.
inline constexpr std::uint32_t never = 4294967295u;

// λe and λd from φ and the two limits φ₁ < φ < φ₂.
double escalation_boundary(double phi, double phi1);
double deescalation_boundary(double phi, double phi2);

// The boundaries as counts, one entry per number n = 0 … N of patients at a
// dose: escalate when y ≤ escalate[n], de-escalate when y ≥ deescalate[n],
// eliminate the dose and those above it when y ≥ eliminate[n].
struct CountRules {
    std::vector<std::uint32_t> escalate;
    std::vector<std::uint32_t> deescalate;
    std::vector<std::uint32_t> eliminate;

    // 0 < φ₁ < φ < φ₂ < 1 and 0.5 < c_e < 1, checked by the caller.
    CountRules(std::uint32_t patients, double phi, double phi1, double phi2, double cutoff);
};

// Pr(p > φ) under the Beta(y + 1, n − y + 1) posterior of a uniform prior.
double overdose_probability(std::uint32_t n, std::uint32_t y, double phi);

// The dose selected from the final counts: none when the lowest dose is
// eliminated or nobody was treated below the lowest eliminated dose; else
// the dose whose isotonic estimate is nearest φ, ties broken towards the
// higher dose below φ and the lower above it.
std::optional<std::size_t> select_mtd(std::span<const std::uint32_t> patients,
                                      std::span<const std::uint32_t> dlts, double phi,
                                      double cutoff);

struct BoinTrial {
    const CountRules& rules;
    std::span<const double> truth;
    double target = 0;
    double cutoff = 0;
    std::size_t start = 0;
    std::uint32_t cohort = 3;
    std::uint32_t patients = 0;

    // One trial, one uniform per patient in order of treatment; the record,
    // when given, is filled even when the trial stops for safety.
    std::optional<std::size_t> run_recorded(sim::Rng& rng, dose_finding::TrialRecord* record) const;
};

// The four counters a BOIN trial adds to the shared ones: no dose selected,
// the patients treated, more DLTs than φ·N (strictly), and fewer patients
// at the true MTD than N/k (as floats, strictly). N is the maximum, also
// for a trial that stopped early.
std::array<std::uint64_t, 4> risk_counts(std::optional<std::size_t> selected,
                                         const dose_finding::TrialRecord& record,
                                         std::size_t true_mtd, double phi, std::uint32_t patients);

// The checked design inputs.
struct BoinInputs {
    double target = 0;
    double phi1 = 0;
    double phi2 = 0;
    double cutoff = 0;
    std::size_t start = 0;
    std::uint32_t cohort = 3;
};

// At least two doses, each true probability in [0, 1].
std::expected<void, ComputeError> check_truth(std::span<const double> truth);
// φ, the two ratios, the cutoff, the cohort size and the starting dose among
// k doses, in that order; the first refusal is answered.
std::expected<BoinInputs, ComputeError> inputs(const IdMap<double>& nums, std::size_t doses);
// The size "participants", rounded, from 1 to 256.
std::expected<std::uint32_t, ComputeError> patients(const IdMap<double>& sizes);

}  // namespace sorvelt::pharma::boin

namespace sorvelt::pharma {

class BoinKernel final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in boin_schema.cpp.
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
    // Defined in boin_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in boin_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
