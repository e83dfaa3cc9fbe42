/*
 * Simulates one dose-escalation trial from a stream of uniforms and turns its record into
 * counters. The sequential trial updates the posterior after each outcome, while the time-to-event
 * trial multiplies a patient's factor into the running weights once, when that patient is
 * resolved, and lets patients still followed enter the next estimate separately. That trial has
 * two routes, one forming the pending factors at each estimate and one reading them from a table,
 * and the second hands over to the first when a lag is too long for the table. Both draw two
 * uniforms per patient in the same order, so a rerun from the saved generator state gives the same
 * patients up to that point.
 */
#include "methods/pharma/dose_finding_trials.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/programming_error.hpp"

namespace sorvelt::pharma::dose_finding {
namespace {

// One patient of the time-to-event trial.
struct Enrolled {
    double arrival = 0.0;
    std::size_t dose = 0;
    // From arrival; +∞ without a DLT within the window.
    double dlt_time = 0.0;
    // Set once the patient's factor has been multiplied into the running weights, so that a later
    // arrival doesn't count the outcome twice.
    bool resolved = false;
};

}  // namespace

// Two of the laws reuse u1, which is uniform on 0 to p once a DLT is known to occur, and invert
// the onset distribution scaled to reach p at the end of the window.
double dlt_time(ToxicityOnset onset, double u1, double u2, double p, double window) {
    // The negated test also sends p = 0 here, before the divisions by p and by log1p(-p) below.
    if (!(u1 < p)) return std::numeric_limits<double>::infinity();
    switch (onset) {
        // The time tends to the window as u1 nears p. With p = 0.2 and u1 = 0.1 it is 4 × 0.111 =
        // 0.444 of the window.
        case ToxicityOnset::log_logistic:
            return window * ((1 - p) / p) * (u1 / (1 - u1));
        // The same p = 0.2 and u1 = 0.1 give (0.1054 / 0.2231)^0.25 = 0.829 of the window, so DLTs
        // come later under this law.
        case ToxicityOnset::weibull:
            return window * std::pow(std::log1p(-u1) / std::log1p(-p), 0.25);
        case ToxicityOnset::uniform:
            break;
    }
    return u2 * window;
}

FollowUp follow_up(double followed, double dlt_time, double window) {
    // This test comes before the window's, so a DLT that falls exactly at the end of the window
    // still counts as a DLT.
    if (followed >= dlt_time) return FollowUp::dlt_seen;
    if (followed >= window) return FollowUp::complete;
    return FollowUp::pending;
}

// The weights carry the posterior from patient to patient, and the record, when there is one,
// counts the dose given before the next is chosen.
std::size_t CrmTrial::recommend_recorded(sim::Rng& rng, TrialRecord* record) const {
    std::vector<double> weights = crm.prior_weights();
    // The loop ends only when j + 1 equals the number of patients, which zero patients would not
    // meet on the first pass.
    if (patients == 0) return start;
    std::size_t current = start;
    for (std::size_t j = 0;; ++j) {
        const bool toxic = rng.uniform() < truth[current];
        if (record != nullptr) record->treated(current, toxic);
        const std::size_t r = crm.choose(crm.update(weights, current, toxic));
        if (j + 1 == patients) return r;
        // The cap limits escalation and leaves a lower r alone. From dose 1 with r = 4, the next
        // dose is 2 without a DLT and 1 after one.
        current = !no_skipping ? r : std::min(toxic ? current : current + 1, r);
    }
}

namespace {

// The time-to-event trial with every patient's factor formed at each
// estimate.
std::size_t run_formed(const TiteTrial& t, sim::Rng& rng, TrialRecord* record) {
    const Crm& crm = t.crm;
    // Prior weights times the factors of resolved patients; those still pending stay out, since
    // their contribution changes with follow-up.
    std::vector<double> base = crm.prior_weights();
    std::vector<Enrolled> enrolled;
    enrolled.reserve(t.patients);
    std::vector<Pending> pending;
    std::vector<PendingRow> rows;
    std::size_t dose = t.start;
    // Patients before this one are all resolved: the loop over those still
    // followed starts there.
    std::size_t open = 0;
    for (std::size_t u = 0; u < t.patients; ++u) {
        const double now = static_cast<double>(u) * t.arrival_interval;
        if (u > 0) {
            pending.clear();
            for (std::size_t i = open; i < enrolled.size(); ++i) {
                Enrolled& e = enrolled[i];
                if (e.resolved) continue;
                const double followed = now - e.arrival;
                const FollowUp state = follow_up(followed, e.dlt_time, t.window);
                if (state == FollowUp::pending) {
                    pending.push_back({e.dose, followed / t.window});
                } else {
                    multiply_nodes(base, state == FollowUp::dlt_seen ? crm.toxic(e.dose)
                                                                     : crm.non_toxic(e.dose));
                    e.resolved = true;
                }
            }
            // Patients can resolve out of order, so this stops at the first one still followed,
            // and the resolved flag skips the later ones.
            while (open < enrolled.size() && enrolled[open].resolved)
                ++open;
            const std::size_t r = crm.choose(crm.estimate_weighted(base, pending, rows));
            // The cap is one above the previous patient's dose; a fall to a lower r is not
            // limited.
            dose = t.no_skipping ? std::min(dose + 1, r) : r;
        }
        const double u1 = rng.uniform();
        const double u2 = rng.uniform();
        const double time = dlt_time(t.onset, u1, u2, t.truth[dose], t.window);
        // The record takes the eventual outcome at enrolment, even though the dosing decisions see
        // the DLT only after enough follow-up.
        if (record != nullptr) record->treated(dose, std::isfinite(time));
        enrolled.push_back({now, dose, time, false});
    }
    // After the last arrival follow-up is taken as complete, so a finite time means a DLT and an
    // infinite one means none.
    for (const Enrolled& e : enrolled) {
        if (e.resolved) continue;
        multiply_nodes(base,
                       std::isfinite(e.dlt_time) ? crm.toxic(e.dose) : crm.non_toxic(e.dose));
    }
    pending.clear();
    return crm.choose(crm.estimate_weighted(base, pending, rows));
}

// The same trial with the factors tabulated. Each patient's arrival of
// resolution is found when the patient is enrolled: the first arrival at
// which its follow-up, as the trial reckons it (the arrival's time less the
// patient's), sees its DLT or completes the window. Each dose keeps the lags
// of its patients in follow-up as bits, shifted by one at every arrival, so
// that an arrival touches only the patients it resolves. None past the
// table's lags is expected; should one be, the trial is run again formed.
std::size_t run_tabulated(const TiteTrial& t, sim::Rng& rng, TrialRecord* record) {
    const Crm& crm = t.crm;
    const PendingFactors& factors = *t.factors;
    // Copied before the first draw, so that a fallback can restart the trial on the same uniforms.
    const sim::Rng replay = rng;
    std::vector<double> base = crm.prior_weights();
    // The arrival time isn't stored: a patient's index in the list is its arrival number, and the
    // time is that index times the interval.
    struct Patient {
        std::size_t dose;
        double dlt_time;
        // The arrival at which the patient is resolved; the trial's size
        // for one resolved only at the end.
        std::size_t resolved_at;
    };
    std::vector<Patient> enrolled;
    enrolled.reserve(t.patients);
    // The patients resolved at each arrival, in arrival order, as a list
    // through `next`.
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    // Heads and tails of the lists, with one extra entry, at t.patients, for those resolved after
    // the last arrival. Appending at the tail keeps patient order, so the factors are multiplied
    // in the same order as in run_formed.
    std::vector<std::size_t> first_resolved(t.patients + 1, none);
    std::vector<std::size_t> last_resolved(t.patients + 1, none);
    std::vector<std::size_t> next(t.patients, none);
    std::vector<std::uint64_t> lags(crm.doses(), 0);
    std::vector<const double*> rows;
    // The empty case avoids subtracting one from an unsigned zero. The object is handed to each
    // estimate in turn, so it lives outside the loop.
    PosteriorSupport support{base.size() / 2, 0, base.empty() ? 0 : base.size() - 1};
    std::size_t dose = t.start;
    for (std::size_t u = 0; u < t.patients; ++u) {
        const double now = static_cast<double>(u) * t.arrival_interval;
        if (u > 0) {
            // Bit b stands for a patient enrolled b + 1 arrivals ago. The shift must come before
            // the previous patient is added at bit 0, or that patient would appear one lag too
            // old.
            for (std::uint64_t& mask : lags)
                mask <<= 1;
            if (enrolled[u - 1].resolved_at > u) lags[enrolled[u - 1].dose] |= 1;
            for (std::size_t j = first_resolved[u]; j != none; j = next[j]) {
                const Patient& p = enrolled[j];
                multiply_nodes(base, std::isfinite(p.dlt_time) &&
                                             follow_up(now - static_cast<double>(j) *
                                                                 t.arrival_interval,
                                                       p.dlt_time, t.window) == FollowUp::dlt_seen
                                         ? crm.toxic(p.dose)
                                         : crm.non_toxic(p.dose));
                // Patient 3 resolved at arrival 5 has lag 2 and so sits at bit 1. A patient
                // resolved at the very next arrival was not given a bit, so there is nothing to
                // clear.
                if (u - j > 1) lags[p.dose] &= ~(std::uint64_t{1} << (u - j - 1));
            }
            rows.clear();
            // One row is taken per non-empty group of a dose's mask. With four lags to a group,
            // the mask 100101 gives pattern 5 in group 0 and pattern 2 in group 1.
            for (std::size_t d = 0; d < crm.doses(); ++d) {
                std::uint64_t m = lags[d];
                for (std::size_t g = 0; m != 0; ++g, m >>= PendingFactors::lags_per_group)
                    if ((m & 15u) != 0) rows.push_back(factors.row(d, g, static_cast<unsigned>(m & 15u)));
            }
            const std::size_t r = crm.choose(crm.estimate_on_support(base, support, rows));
            dose = t.no_skipping ? std::min(dose + 1, r) : r;
        }
        const double u1 = rng.uniform();
        const double u2 = rng.uniform();
        const double time = dlt_time(t.onset, u1, u2, t.truth[dose], t.window);
        if (record != nullptr) record->treated(dose, std::isfinite(time));
        // With an interval of 0.3 windows and no DLT, follow-up reaches 0.9 at the third arrival
        // and 1.2 at the fourth, so the patient resolves at u + 4. The subtraction is the one
        // run_formed makes, so both routes round alike on the boundary.
        std::size_t at = u + 1;
        while (at < t.patients && follow_up(static_cast<double>(at) * t.arrival_interval - now,
                                            time, t.window) == FollowUp::pending)
            ++at;
        if (at < t.patients && at - u > factors.lags()) {
            if (record != nullptr) {
                // The counts of this run are taken off one by one, which keeps whatever the record
                // held before. The current patient is already recorded but not yet in the list, so
                // it is removed separately.
                for (const Patient& p : enrolled) {
                    --record->patients[p.dose];
                    if (std::isfinite(p.dlt_time)) --record->dlts[p.dose];
                }
                --record->patients[dose];
                if (std::isfinite(time)) --record->dlts[dose];
            }
            rng = replay;
            return run_formed(t, rng, record);
        }
        enrolled.push_back({dose, time, at});
        if (last_resolved[at] == none) {
            first_resolved[at] = u;
        } else {
            next[last_resolved[at]] = u;
        }
        last_resolved[at] = u;
    }
    // These patients had no resolving arrival within the trial; their full outcomes enter now, and
    // the final estimate has an empty pending list.
    for (std::size_t j = first_resolved[t.patients]; j != none; j = next[j]) {
        const Patient& p = enrolled[j];
        multiply_nodes(base,
                       std::isfinite(p.dlt_time) ? crm.toxic(p.dose) : crm.non_toxic(p.dose));
    }
    std::vector<Pending> pending;
    std::vector<PendingRow> pending_rows;
    return crm.choose(crm.estimate_weighted(base, pending, pending_rows));
}

}  // namespace

std::size_t TiteTrial::run_recorded(sim::Rng& rng, TrialRecord* record) const {
    return factors != nullptr ? run_tabulated(*this, rng, record) : run_formed(*this, rng, record);
}

// With k = 3, selected dose 2, true MTD 1, patients 3, 6, 3 and DLTs 0, 1, 2, the twelve counters
// are 0 0 1, 3 6 3, 0 1 2, 3, 3, 1. Without a selection the first k and the last stay 0. Both
// checks run before the list grows, so a throw leaves it as it was.
void append_trial_counts(std::optional<std::size_t> selected, const TrialRecord& record,
                         std::size_t true_mtd, std::vector<std::uint64_t>& out) {
    const std::size_t k = record.patients.size();
    if (record.dlts.size() != k)
        throw ProgrammingError("dose_finding::trial_counts: the record's lists differ in length");
    if (selected && *selected >= k)
        throw ProgrammingError("dose_finding::trial_counts: a selected dose outside the record");
    const std::size_t first = out.size();
    out.resize(first + 3 * k + 3, 0);
    // Taken after the resize, which may move the storage.
    std::uint64_t* c = out.data() + first;
    if (selected) {
        c[*selected] = 1;
        if (true_mtd < *selected) c[3 * k + 2] = 1;
    }
    std::uint64_t dlts = 0;
    std::uint64_t above = 0;
    for (std::size_t i = 0; i < k; ++i) {
        c[k + i] = record.patients[i];
        c[2 * k + i] = record.dlts[i];
        dlts += record.dlts[i];
        if (i > true_mtd) above += record.patients[i];
    }
    c[3 * k] = dlts;
    c[3 * k + 1] = above;
}

std::vector<std::uint64_t> trial_counts(std::optional<std::size_t> selected,
                                        const TrialRecord& record, std::size_t true_mtd) {
    std::vector<std::uint64_t> out;
    append_trial_counts(selected, record, true_mtd, out);
    return out;
}

}  // namespace sorvelt::pharma::dose_finding
