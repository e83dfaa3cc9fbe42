#pragma once
// One simulated dose-escalation trial of each CRM design, and the record a
// trial leaves for the operating characteristics. Every draw comes from the
// replicate's own stream, one uniform per patient (two in the time-to-event
// trial); a patient has a DLT when the draw is below the true probability at
// the dose given. The model and the scenario are shared read-only; the
// posterior weights, lists and record belong to the trial.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/numeric/sim/rng.hpp"
#include "methods/pharma/dose_finding_model.hpp"
#include "methods/pharma/dose_finding_pending_factors.hpp"

namespace sorvelt::pharma::dose_finding {

// Patients treated and DLTs seen, dose by dose, in one trial.
struct TrialRecord {
    std::vector<std::uint64_t> patients;
    std::vector<std::uint64_t> dlts;

    explicit TrialRecord(std::size_t doses) : patients(doses, 0), dlts(doses, 0) {}

    void treated(std::size_t dose, bool toxic) {
        ++patients.at(dose);
        if (toxic) ++dlts.at(dose);
    }
};

// Patients dosed one at a time, each outcome known before the next.
struct CrmTrial {
    const Crm& crm;
    std::span<const double> truth;
    std::size_t start = 0;
    std::size_t patients = 0;
    // No skipped dose when escalating, no escalation straight after a DLT.
    bool no_skipping = false;

    // The dose recommended after the last patient, whatever the restriction
    // (the starting dose when there are no patients).
    std::size_t recommend_recorded(sim::Rng& rng, TrialRecord* record) const;
};

// The law of the time to a DLT within the observation window.
enum class ToxicityOnset { uniform, log_logistic, weibull };

// The time from arrival to a DLT drawn from u1 (a DLT when u1 < p) and u2
// under the onset law, within a window W; +∞ without a DLT.
double dlt_time(ToxicityOnset onset, double u1, double u2, double p, double window);

// Where a patient followed for `followed` stands: a DLT at exactly the time
// followed is seen, and a full window without one is complete.
enum class FollowUp { dlt_seen, complete, pending };
FollowUp follow_up(double followed, double dlt_time, double window);

// Patients arriving at a fixed interval and followed for a window, the next
// dosed on the time-to-event likelihood while earlier ones are still
// followed.
struct TiteTrial {
    std::span<const double> truth;
    std::size_t start = 0;
    std::size_t patients = 0;
    // Patient u arrives at u · arrival_interval; 0 < arrival_interval ≤ window.
    double arrival_interval = 1.0;
    double window = 1.0;
    // Built with the rule "probability".
    const Crm& crm;
    ToxicityOnset onset = ToxicityOnset::uniform;
    bool no_skipping = false;
    // The pending patients' factors tabulated for this model and timing, or
    // none: each estimate then forms every patient's factor itself.
    const PendingFactors* factors = nullptr;

    // The dose recommended once every outcome is complete.
    std::size_t run_recorded(sim::Rng& rng, TrialRecord* record) const;
};

// The counters of one trial, 3k + 3 of them: 1 at the selected dose (k),
// the patients (k) and DLTs (k) per dose, the DLTs in all, the patients above
// the true MTD, and 1 when the dose selected lies above it.
std::vector<std::uint64_t> trial_counts(std::optional<std::size_t> selected,
                                        const TrialRecord& record, std::size_t true_mtd);

// The same, appended to a list the harness hands over.
void append_trial_counts(std::optional<std::size_t> selected, const TrialRecord& record,
                         std::size_t true_mtd, std::vector<std::uint64_t>& out);

}  // namespace sorvelt::pharma::dose_finding
