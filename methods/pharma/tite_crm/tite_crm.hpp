#pragma once
// "pharma-dose-escalation-tite-crm": a phase I dose-escalation trial run by
// Cheung & Chappell's (2000) time-to-event continual reassessment method,
// for toxicities that may occur late in a long observation window: patients
// arrive every Δ and are followed for T, the next dosed while earlier ones
// are still followed, each weighted by the share of the window seen. Its
// power is the simulated probability of correct selection of the true MTD;
// the size search finds the smallest trial up to 256 patients. Beside it:
// the simulated selection rows, the true MTD, the patients per window and
// the trial's calendar length next to that of a CRM waiting for complete
// follow-up.
//
// Accuracy: a Monte Carlo estimate with its standard error; Cheung &
// Chappell's Table 2 reproduces within three standard errors, and two
// configurations agree with an independent simulation
// (tests/reference/tite_crm_reference.inc).

#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "core/contract/method.hpp"
#include "methods/pharma/dose_finding_model.hpp"
#include "methods/pharma/dose_finding_pending_factors.hpp"
#include "methods/pharma/dose_finding_trials.hpp"

namespace sorvelt::pharma::tite_crm {

// The largest enrolment per window the simulation follows.
inline constexpr double max_patients_per_window = 24;

struct Timing {
    double window = 0;
    double arrival_interval = 0;
};

// The window T > 0 and the interval 0 < Δ ≤ T, with at most 24 arrivals per
// window (T/Δ up to 24 within a relative 1e-12, so that 2.16 over 0.09 is
// 24); the first refusal is answered.
std::expected<Timing, ComputeError> timing(const IdMap<double>& nums);

// The refusal of a trial of that many patients whose calendar length,
// (N − 1)Δ + T, is not a finite number: its arrival and follow-up times
// could not be told apart. None otherwise.
std::optional<ComputeError> length_refusal(const Timing& timing, std::size_t patients);

// The checked design of one evaluation.
struct Design {
    dose_finding::Crm crm;
    std::span<const double> truth;
    std::size_t true_mtd = 0;
    std::size_t start = 0;
    std::size_t patients = 0;
    Timing timing;
    // The name of its trials in the harness (sim::TrialKey), the
    // context's onset law and restriction included.
    std::string key;
    // The factors of the patients in follow-up, tabulated for the model and
    // the timing.
    dose_finding::PendingFactors factors;

    // The trial borrowing the design, with the onset law and the restriction
    // the context chooses (an unknown onset is uniform).
    dose_finding::TiteTrial trial(const PowerContext& ctx) const;
};

// Refused in this order: the truth, the skeleton, the scenario, a tied true
// MTD, the trial size, the prior, the timing, the trial's length.
std::expected<Design, ComputeError> design(const PowerContext& ctx);

}  // namespace sorvelt::pharma::tite_crm

namespace sorvelt::pharma {

class TiteCrmKernel final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in tite_crm_schema.cpp.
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
    // Defined in tite_crm_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in tite_crm_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
