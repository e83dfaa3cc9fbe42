// The mixed model at the last visit and the rate of change against R: the
// inflation factor against solve() for random non-rising profiles of up to
// twelve visits, last-visit sizes against Lu, Luo and Chen's formula, and
// slope sizes against the closed normal formula
// (reference/make_mmrm_rate_of_change_reference.R, output committed beside it).

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "methods/means/mmrm/mmrm.hpp"
#include "methods/means/mmrm_inflation.hpp"
#include "methods/means/rate_of_change/rate_of_change.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::means {
namespace {

struct InflationRow {
    double visits, structure, rho, phi;
    double retention[12];
};
struct LastVisitSizeRow {
    double structure, rho, delta, a, alpha, target, test, total, visits;
    double retention[8];
};
struct SlopeSizeRow {
    double spread, delta, sd, rho, a, alpha, target, total;
};
#include "methods/means/tests/reference/mmrm_rate_of_change_reference.inc"

using contract_inputs::Inputs;

const char* structure_of(double structure) {
    return structure == 1 ? "compound_symmetry" : "ar1";
}

// R's solve() is LAPACK's LU, good to about κ·1e-16; 1e-12 relative holds
// for these profiles.
TEST(MmrmRateOfChangeReference, TheInflationFactorAgreesWithSolve) {
    for (const InflationRow& row : inflation_rows) {
        const std::vector<double> retention(row.retention,
                                            row.retention + static_cast<int>(row.visits));
        const auto phi = mmrm::inflation_factor(retention, structure_of(row.structure), row.rho);
        ASSERT_TRUE(phi.has_value()) << row.visits << " visits, rho " << row.rho;
        EXPECT_NEAR(*phi, row.phi, 1e-12 * row.phi)
            << row.visits << " visits, rho " << row.rho << ", structure " << row.structure;
    }
}

TEST(MmrmRateOfChangeReference, LastVisitSizesAgreeWithLusFormula) {
    const Mmrm method;
    for (const LastVisitSizeRow& row : last_visit_size_rows) {
        Inputs in;
        in.nums = {{"standardised_effect", row.delta},
                   {"correlation", row.rho},
                   {"allocation_ratio", row.a}};
        in.vectors = {
            {"retention",
             std::vector<double>(row.retention, row.retention + static_cast<int>(row.visits))}};
        in.choices = {{"correlation_structure", structure_of(row.structure)},
                      {"method", row.test == 0 ? "normal" : "t"}};
        in.sizes = {{"participants_total", 10}};
        Analysis analysis;
        analysis.alpha = row.alpha;
        const auto total = in.solve(method, row.target, analysis);
        ASSERT_TRUE(total.has_value()) << total.error().text();
        EXPECT_EQ(*total, row.total) << row.visits << " visits, rho " << row.rho << ", test "
                                     << row.test << ", structure " << row.structure;
    }
}

TEST(MmrmRateOfChangeReference, SlopeSizesAgreeWithTheClosedForm) {
    const RateOfChange method;
    for (const SlopeSizeRow& row : slope_size_rows) {
        Inputs in;
        in.nums = {{"time_spread", row.spread},
                   {"slope_difference", row.delta},
                   {"sd", row.sd},
                   {"correlation", row.rho},
                   {"allocation_ratio", row.a}};
        in.sizes = {{"participants_total", 10}};
        Analysis analysis;
        analysis.alpha = row.alpha;
        const auto total = in.solve(method, row.target, analysis);
        ASSERT_TRUE(total.has_value()) << total.error().text();
        EXPECT_EQ(*total, row.total) << "spread " << row.spread << " rho " << row.rho;
    }
}

}  // namespace
}  // namespace sorvelt::means
