// Population bioequivalence against the criterion, the continuous size and
// the least whole size written out in R (qnorm, pnorm, uniroot), over
// reference- and constant-scaled criteria, levels and target powers.

#include <gtest/gtest.h>

#include <cstdint>

#include "methods/pharma/population_be/population_be.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::pharma {
namespace {

// Filled by position from the included rows, so the order of the members is part of that file's
// format.
struct Case {
    double delta, sbt, sbr, swt, swr, rho, theta, s0, alpha, target;
    // Expected values from R; root is the unrounded size per sequence at which the power equals
    // target.
    double lambda, zeta, root;
    std::int64_t whole;
    // The power at the whole size, which is at or above target, not the power at root.
    double power;
};

// The include sits inside the braces, so the file may hold initialiser rows and nothing else.
constexpr Case cases[] = {
#include "methods/pharma/population_be/tests/reference/population_be_reference.inc"
};

TEST(PopulationBioequivalenceReference, AgreesWithRsNormalApproximation) {
    const PopulationBioequivalence method;
    // Guards against a reference file that has lost rows, which the loop alone would pass over.
    ASSERT_EQ(std::size(cases), 10u);
    for (const Case& c : cases) {
        contract_inputs::Inputs in;
        in.nums = {{"mean_difference", c.delta},    {"sd_between_test", c.sbt},
                   {"sd_between_reference", c.sbr}, {"sd_within_test", c.swt},
                   {"sd_within_reference", c.swr},  {"between_subject_correlation", c.rho},
                   {"theta_pbe", c.theta},          {"sigma_0", c.s0}};
        const auto k = population_be::criterion(in.nums);
        ASSERT_TRUE(k);
        EXPECT_NEAR(k->lambda, c.lambda, 1e-15) << c.delta;
        EXPECT_NEAR(k->zeta, c.zeta, 1e-15) << c.delta;
        // The level goes in through the analysis; it is not among the numbers set above.
        const Analysis analysis{Frame::equality(), c.alpha, Direction::higher_better};
        in.sizes = {{std::string(population_be::size_axis), c.whole}};
        const auto power = method.power(in.context(analysis));
        ASSERT_TRUE(power);
        EXPECT_NEAR(*power, c.power, 1e-14) << c.delta;
        // Sizes are real numbers here, so the unrounded root can be put back into power(). The
        // 1e-9 allowed leaves room for the root-finder's own error.
        in.sizes = {{std::string(population_be::size_axis), c.root}};
        EXPECT_NEAR(*method.power(in.context(analysis)), c.target, 1e-9) << c.delta;
        // The size is the unknown of the solve, so the one set above is removed first.
        in.sizes.clear();
        EXPECT_EQ(in.solve(method, c.target, analysis).value_or(-1), c.whole) << c.delta;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
