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
    bool resolved = false;
};

}  // namespace

double dlt_time(ToxicityOnset onset, double u1, double u2, double p, double window) {
    if (!(u1 < p)) return std::numeric_limits<double>::infinity();
    switch (onset) {
        case ToxicityOnset::log_logistic:
            return window * ((1 - p) / p) * (u1 / (1 - u1));
        case ToxicityOnset::weibull:
            return window * std::pow(std::log1p(-u1) / std::log1p(-p), 0.25);
        case ToxicityOnset::uniform:
            break;
    }
    return u2 * window;
}

FollowUp follow_up(double followed, double dlt_time, double window) {
    if (followed >= dlt_time) return FollowUp::dlt_seen;
    if (followed >= window) return FollowUp::complete;
    return FollowUp::pending;
}

std::size_t CrmTrial::recommend_recorded(sim::Rng& rng, TrialRecord* record) const {
    std::vector<double> weights = crm.prior_weights();
    if (patients == 0) return start;
    std::size_t current = start;
    for (std::size_t j = 0;; ++j) {
        const bool toxic = rng.uniform() < truth[current];
        if (record != nullptr) record->treated(current, toxic);
        const std::size_t r = crm.choose(crm.update(weights, current, toxic));
        if (j + 1 == patients) return r;
        current = !no_skipping ? r : std::min(toxic ? current : current + 1, r);
    }
}

std::size_t TiteTrial::run_recorded(sim::Rng& rng, TrialRecord* record) const {
    std::vector<double> base = crm.prior_weights();
    std::vector<Enrolled> enrolled;
    enrolled.reserve(patients);
    std::vector<Pending> pending;
    std::vector<PendingRow> rows;
    // With the tabulated factors: the subsets of lags in follow-up per dose
    // and group, their rows, and where the weights stand.
    std::vector<unsigned> masks(factors != nullptr ? crm.doses() * factors->groups() : 0);
    std::vector<const double*> factor_rows;
    PosteriorSupport support{base.size() / 2, 0, base.empty() ? 0 : base.size() - 1};
    std::size_t dose = start;
    // Patients before this one are all resolved: the loop over those still
    // followed starts there.
    std::size_t open = 0;
    for (std::size_t u = 0; u < patients; ++u) {
        const double now = static_cast<double>(u) * arrival_interval;
        if (u > 0) {
            // Whether every patient in follow-up has a tabulated lag.
            bool tabulated = factors != nullptr;
            if (tabulated) std::ranges::fill(masks, 0u);
            for (std::size_t i = open; i < enrolled.size(); ++i) {
                Enrolled& e = enrolled[i];
                if (e.resolved) continue;
                const FollowUp state = follow_up(now - e.arrival, e.dlt_time, window);
                if (state == FollowUp::pending) {
                    const std::size_t lag = u - i - 1;
                    if (tabulated && lag < factors->lags()) {
                        masks[e.dose * factors->groups() + lag / PendingFactors::lags_per_group] |=
                            1u << (lag % PendingFactors::lags_per_group);
                    } else {
                        tabulated = false;
                    }
                } else {
                    multiply_nodes(base, state == FollowUp::dlt_seen ? crm.toxic(e.dose)
                                                                     : crm.non_toxic(e.dose));
                    e.resolved = true;
                }
            }
            while (open < enrolled.size() && enrolled[open].resolved)
                ++open;
            double mean;
            if (tabulated) {
                factor_rows.clear();
                const std::size_t groups = factors->groups();
                for (std::size_t d = 0, i = 0; d < crm.doses(); ++d)
                    for (std::size_t g = 0; g < groups; ++g, ++i)
                        if (masks[i] != 0) factor_rows.push_back(factors->row(d, g, masks[i]));
                mean = crm.estimate_on_support(base, support, factor_rows);
            } else {
                // The patients still unresolved are those in follow-up.
                pending.clear();
                for (std::size_t i = open; i < enrolled.size(); ++i)
                    if (!enrolled[i].resolved)
                        pending.push_back({enrolled[i].dose, (now - enrolled[i].arrival) / window});
                mean = crm.estimate_weighted(base, pending, rows);
            }
            const std::size_t r = crm.choose(mean);
            dose = no_skipping ? std::min(dose + 1, r) : r;
        }
        const double u1 = rng.uniform();
        const double u2 = rng.uniform();
        const double time = dlt_time(onset, u1, u2, truth[dose], window);
        if (record != nullptr) record->treated(dose, std::isfinite(time));
        enrolled.push_back({now, dose, time, false});
    }
    for (const Enrolled& e : enrolled) {
        if (e.resolved) continue;
        multiply_nodes(base,
                       std::isfinite(e.dlt_time) ? crm.toxic(e.dose) : crm.non_toxic(e.dose));
    }
    pending.clear();
    return crm.choose(crm.estimate_weighted(base, pending, rows));
}

void append_trial_counts(std::optional<std::size_t> selected, const TrialRecord& record,
                         std::size_t true_mtd, std::vector<std::uint64_t>& out) {
    const std::size_t k = record.patients.size();
    if (record.dlts.size() != k)
        throw ProgrammingError("dose_finding::trial_counts: the record's lists differ in length");
    if (selected && *selected >= k)
        throw ProgrammingError("dose_finding::trial_counts: a selected dose outside the record");
    const std::size_t first = out.size();
    out.resize(first + 3 * k + 3, 0);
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
