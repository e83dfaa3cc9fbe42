// The BOIN design against independent values: the boundaries and count
// tables from their closed forms and R's pbeta
// (tests/reference/boin_tables_reference.inc), and the probabilities of
// correct selection and of no selection from an independent simulation
// written from Zov & Yuan's description (tests/reference/boin_reference.inc),
// within four standard errors of the difference.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/numeric/sim/simulation.hpp"
#include "methods/pharma/boin/boin.hpp"

namespace sorvelt::pharma {
namespace {

// The limits r1 and r2 are ratios to phi, not probabilities: both uses below multiply them by phi
// first.
struct TableRow {
    double phi, r1, r2, cutoff;
    std::uint32_t n;
    double le, ld;
    std::int64_t escalate, deescalate, eliminate;  // -1: never
};

const std::vector<TableRow> tables = {
#include "methods/pharma/boin/tests/reference/boin_tables_reference.inc"
};

TEST(BoinReference, BoundariesAndCountTablesAgreeWithR) {
    // Without this check an empty or shortened reference list would let the loop pass with little
    // or nothing compared.
    ASSERT_EQ(tables.size(), 50u);
    for (const TableRow& r : tables) {
        EXPECT_NEAR(boin::escalation_boundary(r.phi, r.r1 * r.phi), r.le, 1e-14);
        EXPECT_NEAR(boin::deescalation_boundary(r.phi, r.r2 * r.phi), r.ld, 1e-14);
        // The rules cover trials of up to 30 patients and are read at index r.n, so a reference
        // row's n is expected to stay within 30.
        const boin::CountRules rules(30, r.phi, r.r1 * r.phi, r.r2 * r.phi, r.cutoff);
        // The reference holds signed counts while the rules hold unsigned ones, so -1 has to
        // become the sentinel before the comparison; a plain cast would rest on the sentinel's
        // value.
        const auto count = [](std::int64_t c) {
            return c < 0 ? boin::never : static_cast<std::uint32_t>(c);
        };
        EXPECT_EQ(rules.escalate[r.n], count(r.escalate)) << r.phi << " " << r.n;
        EXPECT_EQ(rules.deescalate[r.n], count(r.deescalate)) << r.phi << " " << r.n;
        EXPECT_EQ(rules.eliminate[r.n], count(r.eliminate)) << r.phi << " " << r.n;
    }
}

struct SimulatedRef {
    std::size_t scenario;
    double pcs, pcs_se, none, none_se;
    std::uint64_t trials;
};

const std::vector<SimulatedRef> simulated = {
#include "methods/pharma/boin/tests/reference/boin_reference.inc"
};

// The numbers are doubles, counts included, because they go straight into the kernel's maps of
// doubles.
struct Scenario {
    std::vector<double> truth;
    double phi, r1, r2, cutoff, n, cohort, start;
};

TEST(BoinReference, OperatingCharacteristicsAgreeWithAnIndependentSimulation) {
    const std::vector<Scenario> scenarios = {
        {{0.05, 0.1, 0.25, 0.32, 0.5, 0.6}, 0.25, 0.6, 1.4, 0.95, 36, 3, 1},
        {{0.12, 0.2, 0.3, 0.4, 0.5}, 0.3, 0.6, 1.4, 0.95, 30, 3, 1},
        {{0.02, 0.05, 0.1, 0.25, 0.4}, 0.25, 0.6, 1.2, 0.9, 25, 3, 2},
    };
    ASSERT_EQ(simulated.size(), scenarios.size());
    const BoinKernel method;
    for (const SimulatedRef& r : simulated) {
        // A reference row names its scenario by position, so reordering the list above would
        // compare it with the wrong design.
        const Scenario& s = scenarios[r.scenario];
        const IdMap<double> nums = {{"target_toxicity", s.phi},   {"subtherapeutic_ratio", s.r1},
                                    {"overly_toxic_ratio", s.r2}, {"elimination_cutoff", s.cutoff},
                                    {"cohort_size", s.cohort},    {"start_dose", s.start}};
        const IdMap<std::string> choices;
        const IdMap<std::vector<double>> vectors = {{"true_toxicity", s.truth}};
        const IdMap<double> sizes = {{"participants", s.n}};
        sim::Simulation simulation;
        simulation.spec.replications = r.trials;
        // The fixed seed makes the outcome repeatable: a disagreement shows on each run and not
        // now and then.
        simulation.seed = 13;
        const PowerContext ctx{nums, choices, vectors, sizes, {}, &simulation};
        const auto pcs = method.power(ctx);
        ASSERT_TRUE(pcs) << r.scenario;
        // simulation.last is read after the power run has succeeded. The two estimates are
        // independent, so their standard errors add in squares: 0.003 and 0.004 give 0.005, and a
        // gap of up to 0.02 passes.
        EXPECT_LE(std::fabs(*pcs - r.pcs), 4 * std::hypot(simulation.last->mc_se, r.pcs_se))
            << r.scenario << ": " << *pcs << " against " << r.pcs;
        const auto rows = method.simulated_extras(ctx);
        // Three rows for each dose come first, then three single rows, so six doses put this row
        // at index 21 and five doses at 18.
        const std::size_t none = 3 * s.truth.size() + 3;
        ASSERT_GT(rows.size(), none);
        EXPECT_EQ(rows[none].id, "no_dose_selected");
        EXPECT_LE(std::fabs(rows[none].value - r.none), 4 * std::hypot(rows[none].mc_se, r.none_se))
            << r.scenario << ": " << rows[none].value << " against " << r.none;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
