// The Mann–Whitney design for ordered categories against exact enumeration
// and a simulation of scipy's mannwhitneyu
// (reference/make_ordinal_mann_whitney_reference.py): π and the tie factor to
// 1e-14, the power to 0.01 of the simulated one.

#include <gtest/gtest.h>

#include <vector>

#include "methods/categorical/ordinal_mann_whitney/ordinal_mann_whitney.hpp"
#include "methods/shared/tests/call_inputs.hpp"

namespace sorvelt::categorical {
namespace {

// The two lists have the same type, so swapping them in a row would still compile, but π would
// turn into 1 − π.
struct EnumerationRow {
    std::vector<double> control, treatment;
    double ratio, pi, tie_factor;
};

// The macro selects which rows the included data supplies. It is undefined again straight after,
// so that the second inclusion below does not bring these rows in too.
const EnumerationRow enumeration_rows[] = {
#define ENUMERATION_ROWS
#include "methods/categorical/ordinal_mann_whitney/tests/reference/ordinal_mann_whitney_reference.inc"
#undef ENUMERATION_ROWS
};

struct SimulationRow {
    std::vector<double> control, treatment;
    double ratio, n1, alpha;
    bool one_sided;
    int trials;
    double power;
};

const SimulationRow simulation_rows[] = {
#define SIMULATION_ROWS
#include "methods/categorical/ordinal_mann_whitney/tests/reference/ordinal_mann_whitney_reference.inc"
#undef SIMULATION_ROWS
};

TEST(OrdinalReference, TheCompetingProbabilityAndTieFactorAgreeWithEnumeration) {
    const OrdinalMannWhitney method;
    for (const EnumerationRow& row : enumeration_rows) {
        call_inputs::Inputs in;
        in.vectors = {{"control_probability", row.control},
                      {"treatment_probability", row.treatment}};
        in.nums = {{"allocation_ratio", row.ratio}};
        // No sizes are passed, so there is no treatment-group row and the tie factor stays last.
        const auto rows = method.derived_extras(in.values(), {});
        // There are two rows when π is 0 or 1 and three when the odds fit between them, which is
        // why the checks use the front and the back instead of fixed indexes.
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows.front().id, "competing_probability");
        EXPECT_NEAR(rows.front().value, row.pi, 1e-14) << row.ratio;
        EXPECT_EQ(rows.back().id, "tie_factor");
        EXPECT_NEAR(rows.back().value, row.tie_factor, 1e-14) << row.ratio;
    }
}

// Checks the normal approximation against simulated rejection rates, hence an absolute tolerance
// of 0.01 where the enumeration test uses 1e-14.
TEST(OrdinalReference, TheMannWhitneyPowerAgreesWithSimulatedTrials) {
    const OrdinalMannWhitney method;
    for (const SimulationRow& row : simulation_rows) {
        call_inputs::Inputs in;
        in.vectors = {{"control_probability", row.control},
                      {"treatment_probability", row.treatment}};
        in.nums = {{"allocation_ratio", row.ratio}};
        // This is the control group alone; the ratio in the same row sets the treatment group.
        in.sizes = {{"participants_per_group", row.n1}};
        in.choices = {{"tails", row.one_sided ? "one_sided" : "two_sided"}};
        in.analysis.alpha = row.alpha;
        const auto power = method.power(in.context());
        // The power is dereferenced next, so a refused row ends the test here.
        ASSERT_TRUE(power);
        EXPECT_NEAR(*power, row.power, 0.01) << row.n1;
    }
}

}  // namespace
}  // namespace sorvelt::categorical
