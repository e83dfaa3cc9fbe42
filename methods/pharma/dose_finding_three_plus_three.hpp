#pragma once
// The exact characteristics of the A+B escalation designs of Dod & Shih
// (2001), of which 3+3 is A = B = 3, C = D = E = 1: the probability of
// declaring each dose the MTD and the expected patients per dose, from
// binomial probabilities and without simulation, for the traditional rule
// (the MTD is the dose below the one where escalation stops) and the strict
// rule with de-escalation. Exact to rounding (about 1e-15).

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/contract/method_records.hpp"

namespace sorvelt::pharma::dose_finding {

struct AbDesign {
    std::size_t first_cohort = 3;    // A
    std::size_t second_cohort = 3;   // B
    std::size_t escalate_below = 1;  // C: fewer DLTs among A escalate
    std::size_t expand_up_to = 1;    // D: C to D DLTs add B patients
    std::size_t accept_up_to = 1;    // E: at most E among A + B escalate
};

// The transition probabilities at one dose of true DLT probability p.
struct AbDose {
    double escalate_direct = 0;
    double expand = 0;
    double escalate_expanded = 0;
    double pass_on_return = 0;
    double fail_on_return = 0;

    AbDose(const AbDesign& design, double p);

    double pass() const { return escalate_direct + escalate_expanded; }
    double stop() const { return 1 - pass(); }
    // The expected patients at a dose the trial passes, and at the dose where
    // it stops (0 when that cannot happen).
    double n_pass(const AbDesign& design) const;
    double n_stop(const AbDesign& design) const;
};

struct AbCharacteristics {
    // Entry 0: no dose declared; entry L: dose level L declared the MTD.
    std::vector<double> mtd;
    // Expected patients per dose.
    std::vector<double> patients;
};

AbCharacteristics ab_without_deescalation(std::span<const double> truth, const AbDesign& design);
AbCharacteristics ab_with_deescalation(std::span<const double> truth, const AbDesign& design);

// The six rows of the 3+3 design at the doses of the scenario, the true MTD
// being dose index `true_mtd`: correct selection, expected patients and
// expected DLTs without de-escalation, then the same with it.
std::vector<DerivedExtra> three_plus_three_rows(std::span<const double> truth,
                                                std::size_t true_mtd);

}  // namespace sorvelt::pharma::dose_finding
