// The BOIN design's count tables, one simulated trial and the final
// selection by isotonic regression.

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/programming_error.hpp"
#include "core/base/saturate.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "methods/pharma/boin/boin.hpp"

namespace sorvelt::pharma::boin {

// The observed rate at which φ₁ and φ have equal binomial likelihood; n cancels, so one boundary
// serves every number of patients. For φ = 0.25 and φ₁ = 0.15 it is 0.1252/0.6360 ≈ 0.197. φ₁ = φ
// would give 0/0.
double escalation_boundary(double phi, double phi1) {
    return std::log((1 - phi1) / (1 - phi)) / std::log(phi * (1 - phi1) / (phi1 * (1 - phi)));
}

// The same balance between φ and φ₂: for 0.25 and 0.35 it is 0.1431/0.4796 ≈ 0.298. It needs φ <
// φ₂ < 1.
double deescalation_boundary(double phi, double phi2) {
    return std::log((1 - phi) / (1 - phi2)) / std::log(phi2 * (1 - phi) / (phi * (1 - phi2)));
}

double overdose_probability(std::uint32_t n, std::uint32_t y, double phi) {
    return 1 - dist::beta_inc_reg(static_cast<double>(y) + 1.0,
                                  static_cast<double>(n) - static_cast<double>(y) + 1.0, phi);
}

// The tables are indexed directly by n, which is why they hold one entry more than the maximum;
// adding a size_t keeps that sum from wrapping in 32 bits. With φ = 0.25 and the limits 0.15 and
// 0.35, n = 6 gives 1.18 and 1.79: escalate at 1 DLT or fewer, de-escalate at 2 or more.
CountRules::CountRules(std::uint32_t patients, double phi, double phi1, double phi2, double cutoff)
    : escalate(patients + std::size_t{1}, 0),
      deescalate(patients + std::size_t{1}, never),
      eliminate(patients + std::size_t{1}, never) {
    const double le = escalation_boundary(phi, phi1);
    const double ld = deescalation_boundary(phi, phi2);
    for (std::uint32_t n = 1; n <= patients; ++n) {
        escalate[n] = saturate_cast<std::uint32_t>(std::floor(le * n));
        const double d = ld * n;
        // The smallest count strictly above λd·n, a product within 1e-12 of a
        // whole number m counting as m.
        const double whole = std::round(d);
        deescalate[n] =
            saturate_cast<std::uint32_t>(std::fabs(whole - d) < 1e-12 ? whole + 1 : std::ceil(d));
        // Below three patients the entry stays at never; select_mtd applies the same minimum, and
        // the two must change together.
        if (n < 3) continue;
        // The probability rises with y, so the first count above the cutoff is the smallest one
        // and the search can stop there.
        for (std::uint32_t y = 1; y <= n; ++y) {
            if (overdose_probability(n, y, phi) > cutoff) {
                eliminate[n] = y;
                // A count that eliminates a dose must also move the trial off it; otherwise the
                // next cohort could be treated at an eliminated dose.
                deescalate[n] = std::min(y, deescalate[n]);
                break;
            }
        }
    }
}

std::optional<std::size_t> select_mtd(std::span<const std::uint32_t> patients,
                                      std::span<const std::uint32_t> dlts, double phi,
                                      double cutoff) {
    const std::size_t k = patients.size();
    std::size_t below = k;
    for (std::size_t i = 0; i < k; ++i) {
        // Elimination is worked out again from the final counts, because run_recorded leaves its
        // loop before applying the rules to the last cohort.
        if (patients[i] >= 3 && overdose_probability(patients[i], dlts[i], phi) > cutoff) {
            below = i;
            break;
        }
    }
    if (below == 0) return std::nullopt;

    std::vector<std::size_t> doses;
    std::vector<double> estimate;
    std::vector<double> weight;
    for (std::size_t i = 0; i < below; ++i) {
        // Untreated doses have no estimate and are left out, so positions in the vectors below
        // differ from dose indices; doses maps them back.
        if (patients[i] == 0) continue;
        const auto n = static_cast<double>(patients[i]);
        const auto y = static_cast<double>(dlts[i]);
        doses.push_back(i);
        // The added 0.05 and 0.1 keep the variance above zero at 0 or n DLTs, so the
        // inverse-variance weight stays finite: 0 of 3 is estimated as 0.05/3.1 ≈ 0.016.
        estimate.push_back((y + 0.05) / (n + 0.1));
        const double variance = (y + 0.05) * (n - y + 0.05) / ((n + 0.1) * (n + 0.1) * (n + 1.1));
        weight.push_back(1 / variance);
    }
    if (doses.empty()) return std::nullopt;

    // Pool adjacent violators: merge the first violating pair, then rescan.
    const std::size_t m = doses.size();
    // Positions with the same label form one pooled block and share one estimate. Equal neighbours
    // are no violation, and each merge leaves one block fewer, so the loop ends after at most m −
    // 1 merges.
    std::vector<std::size_t> block(m);
    for (std::size_t j = 0; j < m; ++j)
        block[j] = j;
    for (;;) {
        std::size_t j = 0;
        while (j + 1 < m && !(estimate[j] > estimate[j + 1]))
            ++j;
        if (j + 1 >= m) break;
        const std::size_t merged = block[j];
        const std::size_t absorbed = block[j + 1];
        // The sums run over both whole blocks, not just the violating pair. Members already pooled
        // enter with their common estimate and their own weights, which gives the same weighted
        // mean as their first estimates would.
        double sum = 0;
        double total = 0;
        for (std::size_t i = 0; i < m; ++i) {
            if (block[i] != merged && block[i] != absorbed) continue;
            sum += estimate[i] * weight[i];
            total += weight[i];
        }
        const double pooled = sum / total;
        for (std::size_t i = 0; i < m; ++i) {
            if (block[i] != merged && block[i] != absorbed) continue;
            block[i] = merged;
            estimate[i] = pooled;
        }
    }

    std::size_t best = 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t j = 0; j < m; ++j) {
        // The tiny term growing with j breaks ties inside a pooled block. With two doses pooled at
        // 0.20 and φ = 0.25 the higher one is nearer by 1e-10 and wins; pooled at 0.30, the lower
        // one wins.
        const double d = std::fabs(static_cast<double>(j + 1) * 1e-10 + estimate[j] - phi);
        if (d < nearest) {
            nearest = d;
            best = j;
        }
    }
    return doses[best];
}

std::array<std::uint64_t, 4> risk_counts(std::optional<std::size_t> selected,
                                         const dose_finding::TrialRecord& record,
                                         std::size_t true_mtd, double phi, std::uint32_t patients) {
    std::uint64_t treated = 0;
    std::uint64_t dlts = 0;
    for (std::size_t i = 0; i < record.patients.size(); ++i) {
        treated += record.patients[i];
        dlts += record.dlts[i];
    }
    const auto n = static_cast<double>(patients);
    const auto k = static_cast<double>(record.patients.size());
    // With N = 36, φ = 0.25 and six doses, 10 DLTs count as high toxicity and 9 do not; 5 patients
    // at the true MTD count as poor allocation and 6 do not.
    return {selected ? 0u : 1u, treated, static_cast<double>(dlts) > phi * n ? 1u : 0u,
            static_cast<double>(record.patients.at(true_mtd)) < n / k ? 1u : 0u};
}

// Treats cohorts until N is reached or the lowest dose is eliminated, looking up each decision in
// the count tables, then leaves the choice of dose to select_mtd. The rules must cover n up to
// patients, since one dose may receive everyone.
std::optional<std::size_t> BoinTrial::run_recorded(sim::Rng& rng,
                                                   dose_finding::TrialRecord* record) const {
    const std::size_t k = truth.size();
    std::vector<std::uint32_t> treated_at(k, 0);
    std::vector<std::uint32_t> dlts_at(k, 0);
    std::vector<bool> eliminated(k, false);
    std::size_t current = start;
    std::uint32_t treated = 0;
    bool stopped = false;
    while (treated < patients) {
        // The last cohort is cut to what is left: 10 patients in cohorts of 3 are treated as 3, 3,
        // 3 and 1.
        const std::uint32_t m = std::min(cohort, patients - treated);
        std::uint32_t toxic = 0;
        for (std::uint32_t j = 0; j < m; ++j)
            if (rng.uniform() < truth[current]) ++toxic;
        dlts_at[current] += toxic;
        treated_at[current] += m;
        treated += m;
        const std::uint32_t n = treated_at[current];
        const std::uint32_t y = dlts_at[current];
        // The last cohort moves nothing: the selection looks at it again.
        if (treated >= patients) break;
        // Elimination is applied before the move, so the escalation test below sees the current
        // marks. At the lowest dose no dose remains and the trial stops; higher up, the marks stay
        // for the rest of the trial.
        if (y >= rules.eliminate[n]) {
            if (current == 0) {
                std::fill(eliminated.begin(), eliminated.end(), true);
                stopped = true;
                break;
            }
            std::fill(eliminated.begin() + static_cast<std::ptrdiff_t>(current), eliminated.end(),
                      true);
        }
        // When the next dose is eliminated the trial stays where it is, as the de-escalation
        // branch is not tried once this condition holds.
        if (y <= rules.escalate[n] && current + 1 < k) {
            if (!eliminated[current + 1]) ++current;
        } else if (current > 0 && y >= rules.deescalate[n]) {
            --current;
        }
    }
    // The record is written before the return for a stopped trial, so its patients and DLTs are
    // counted too.
    if (record != nullptr) {
        if (record->patients.size() != k)
            throw ProgrammingError("boin::BoinTrial: a record of another number of doses");
        for (std::size_t i = 0; i < k; ++i) {
            record->patients[i] = treated_at[i];
            record->dlts[i] = dlts_at[i];
        }
    }
    if (stopped) return std::nullopt;
    return select_mtd(treated_at, dlts_at, target, cutoff);
}

}  // namespace sorvelt::pharma::boin
