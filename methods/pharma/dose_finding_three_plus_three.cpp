/*
 * Computes the operating characteristics of A+B escalation designs by summing binomial
 * probabilities instead of simulating. AbDose reduces one dose to the chances of its possible
 * outcomes, and the two ab_ functions multiply these along each path a trial can take, treating
 * doses as independent. In their results mtd[0] is the chance that no dose is declared and mtd[i +
 * 1] the chance of declaring dose index i, while patients is indexed by dose directly.
 * three_plus_three_rows() runs both variants on one default design and labels the results.
 */
#include "methods/pharma/dose_finding_three_plus_three.hpp"

#include <algorithm>
#include <cstdint>

#include "core/base/programming_error.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/binomial.hpp"

namespace sorvelt::pharma::dose_finding {
namespace {

double pmf(std::size_t j, std::size_t n, double p) {
    return dist::binom_pmf(static_cast<std::uint64_t>(j), static_cast<std::uint64_t>(n), p);
}

// P(Y ≤ m) for Y ~ Binomial(n, p).
double cdf(std::size_t m, std::size_t n, double p) {
    double sum = 0;
    // Capping at n keeps the sum to counts that can occur, so a large m gives the full
    // distribution.
    for (std::size_t j = 0; j <= std::min(m, n); ++j)
        sum += pmf(j, n, p);
    return sum;
}

std::vector<AbDose> doses_of(std::span<const double> truth, const AbDesign& design) {
    std::vector<AbDose> out;
    out.reserve(truth.size());
    for (const double p : truth)
        out.emplace_back(design, p);
    return out;
}

// Each patient at a dose has a DLT with that dose's true probability, so 4 expected patients at
// 0.25 contribute 1 expected DLT.
double expected_dlts(const AbCharacteristics& c, std::span<const double> truth) {
    double sum = 0;
    for (std::size_t j = 0; j < truth.size(); ++j)
        sum += c.patients[j] * truth[j];
    return sum;
}

double total(const std::vector<double>& xs) {
    double sum = 0;
    for (const double x : xs)
        sum += x;
    return sum;
}

}  // namespace

// Sorts the first cohort's DLT count into escalating directly, expanding or stopping. With cohorts
// of 3 and 3, all three limits equal to 1 and p = 0.2, escalate_direct is 0.8³ = 0.512, expand is
// 0.384 and escalate_expanded is 0.384 · 0.512 ≈ 0.197.
AbDose::AbDose(const AbDesign& d, double p) {
    const std::size_t a = d.first_cohort;
    const std::size_t b = d.second_cohort;
    for (std::size_t j = 0; j < d.escalate_below; ++j)
        escalate_direct += pmf(j, a, p);
    const std::size_t top = std::min(d.expand_up_to, a);
    if (top >= d.escalate_below) {
        for (std::size_t j = d.escalate_below; j <= top; ++j) {
            expand += pmf(j, a, p);
            // The test keeps the unsigned difference accept_up_to - j from wrapping; with more
            // DLTs than that, the second cohort cannot rescue the dose.
            if (j <= d.accept_up_to)
                escalate_expanded += pmf(j, a, p) * cdf(std::min(b, d.accept_up_to - j), b, p);
        }
    }
    // A dose left after its first cohort alone gets its second cohort if the trial comes back down
    // to it. It holds when the DLTs of both cohorts together stay within accept_up_to.
    for (std::size_t j = 0; j < d.escalate_below; ++j) {
        if (j <= d.accept_up_to)
            pass_on_return += pmf(j, a, p) * cdf(std::min(b, d.accept_up_to - j), b, p);
    }
    fail_on_return = escalate_direct - pass_on_return;
}

// This is a mean conditional on passing the dose, hence the division. A dose that cannot be passed
// gives 0 instead of dividing by zero.
double AbDose::n_pass(const AbDesign& d) const {
    const double through = pass();
    if (!(through > 0)) return 0;
    const auto a = static_cast<double>(d.first_cohort);
    const auto ab = static_cast<double>(d.first_cohort + d.second_cohort);
    return (a * escalate_direct + ab * escalate_expanded) / through;
}

double AbDose::n_stop(const AbDesign& d) const {
    const double stopped = stop();
    if (!(stopped > 0)) return 0;
    const auto a = static_cast<double>(d.first_cohort);
    const auto ab = static_cast<double>(d.first_cohort + d.second_cohort);
    // Stopping happens either after the first cohort, with probability 1 - escalate_direct -
    // expand, or after both, when the expanded dose is not accepted.
    return (a * (1 - escalate_direct - expand) + ab * (expand - escalate_expanded)) / stopped;
}

AbCharacteristics ab_without_deescalation(std::span<const double> truth, const AbDesign& design) {
    const std::size_t k = truth.size();
    const auto doses = doses_of(truth, design);
    AbCharacteristics c{std::vector<double>(k + 1, 0.0), std::vector<double>(k, 0.0)};
    double reach = 1;
    for (std::size_t i = 0; i < k; ++i) {
        // Stopping at index i declares the dose below it, whose slot is mtd[i]. With pass chances
        // 0.7 and 0.6 and stop chances 0.3 and 0.4, mtd becomes 0.3, 0.28 and 0.42, the last from
        // passing both doses.
        const double w = reach * doses[i].stop();
        c.mtd[i] += w;
        for (std::size_t j = 0; j < i; ++j)
            c.patients[j] += w * doses[j].n_pass(design);
        c.patients[i] += w * doses[i].n_stop(design);
        reach *= doses[i].pass();
    }
    c.mtd[k] += reach;
    for (std::size_t j = 0; j < k; ++j)
        c.patients[j] += reach * doses[j].n_pass(design);
    return c;
}

// Enumerates every pair of a stopping dose and the dose finally declared below it, plus the paths
// where nothing is declared or nothing stops. Each path's weight multiplies both its declaration
// chance and its patient counts.
AbCharacteristics ab_with_deescalation(std::span<const double> truth, const AbDesign& design) {
    const std::size_t k = truth.size();
    const auto doses = doses_of(truth, design);
    const auto ab = static_cast<double>(design.first_cohort + design.second_cohort);
    AbCharacteristics c{std::vector<double>(k + 1, 0.0), std::vector<double>(k, 0.0)};
    for (std::size_t stop_at = 0; stop_at < k; ++stop_at) {
        const double s = doses[stop_at].stop();
        const double n_stop = doses[stop_at].n_stop(design);
        // No dose declared: every dose below fails again on the way back.
        double w0 = s;
        for (std::size_t j = 0; j < stop_at; ++j)
            w0 *= doses[j].fail_on_return;
        c.mtd[0] += w0;
        // The way back fills each of these doses to both cohorts, so they count a + b patients
        // whatever the first cohort showed.
        for (std::size_t j = 0; j < stop_at; ++j)
            c.patients[j] += w0 * ab;
        c.patients[stop_at] += w0 * n_stop;
        for (std::size_t o = 0; o < stop_at; ++o) {
            double w = 1;
            for (std::size_t j = 0; j < o; ++j)
                w *= doses[j].pass();
            // Dose o can hold in two ways: it was already expanded and accepted on the way up, or
            // it went up directly and passes once its second cohort is added.
            w *= doses[o].escalate_expanded + doses[o].pass_on_return;
            // A dose between o and the stopping dose must have been passed directly and then
            // failed when filled; one already accepted with both cohorts would have ended the
            // descent there.
            for (std::size_t j = o + 1; j < stop_at; ++j)
                w *= doses[j].fail_on_return;
            w *= s;
            c.mtd[o + 1] += w;
            for (std::size_t j = 0; j < o; ++j)
                c.patients[j] += w * doses[j].n_pass(design);
            for (std::size_t j = o; j < stop_at; ++j)
                c.patients[j] += w * ab;
            c.patients[stop_at] += w * n_stop;
        }
    }
    // With no dose stopping the trial there is no way back, so the highest dose is declared and
    // the patient counts are those of the upward pass.
    double w = 1;
    for (std::size_t j = 0; j < k; ++j)
        w *= doses[j].pass();
    c.mtd[k] += w;
    for (std::size_t j = 0; j < k; ++j)
        c.patients[j] += w * doses[j].n_pass(design);
    return c;
}

std::vector<DerivedExtra> three_plus_three_rows(std::span<const double> truth,
                                                std::size_t true_mtd) {
    // mtd has one entry more than there are doses, so this check is what keeps the index true_mtd
    // + 1 used below within it.
    if (true_mtd >= truth.size())
        throw ProgrammingError("dose_finding::three_plus_three_rows: a true MTD outside the doses");
    const AbDesign design;
    const AbCharacteristics t = ab_without_deescalation(truth, design);
    const AbCharacteristics s = ab_with_deescalation(truth, design);
    return {
        {"ter_correct_selection",
         i18n::render("methods.pharma.dose_finding.derived.ter_correct_selection",
                      "3+3 without de-escalation at the same doses: probability it declares the "
                      "true MTD (exact; Dod & Shih 2001, Ruda §11.6.1)"),
         t.mtd[true_mtd + 1]},
        {"ter_expected_patients",
         i18n::render("methods.pharma.dose_finding.derived.ter_expected_patients",
                      "3+3 without de-escalation: expected number of patients"),
         total(t.patients)},
        {"ter_expected_dlts",
         i18n::render("methods.pharma.dose_finding.derived.ter_expected_dlts",
                      "3+3 without de-escalation: expected number of DLTs"),
         expected_dlts(t, truth)},
        {"ster_correct_selection",
         i18n::render("methods.pharma.dose_finding.derived.ster_correct_selection",
                      "3+3 with de-escalation (strict rule): probability it declares the true MTD "
                      "(exact; Dod & Shih 2001, Ruda §11.6.2)"),
         s.mtd[true_mtd + 1]},
        {"ster_expected_patients",
         i18n::render("methods.pharma.dose_finding.derived.ster_expected_patients",
                      "3+3 with de-escalation: expected number of patients"),
         total(s.patients)},
        {"ster_expected_dlts",
         i18n::render("methods.pharma.dose_finding.derived.ster_expected_dlts",
                      "3+3 with de-escalation: expected number of DLTs"),
         expected_dlts(s, truth)},
    };
}

}  // namespace sorvelt::pharma::dose_finding
