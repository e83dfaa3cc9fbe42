// Two independent correlations against the closed form of the Fisher-z test
// evaluated at 30 digits in mpmath (reference/
// make_pearson_two_independent_reference.py, output committed beside it):
// powers at equal and unequal groups, and the least whole sizes.

#include <gtest/gtest.h>

#include <string>

#include "methods/correlation/pearson_two_independent/pearson_two_independent.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::correlation {
namespace {

// Declared ahead of the included table, whose rows are of this type, so the order of the fields
// must match the order of the numbers there. Here n1 is an input and power the expected answer.
struct PowerRow {
    double rho1, rho2, n1, allocation, alpha;
    int sides;
    double power;
};
// The roles are reversed against PowerRow: power is the target and n1 the expected least whole
// size.
struct SizeRow {
    double rho1, rho2, allocation, alpha;
    int sides;
    double power;
    int n1;
};
#include "methods/correlation/pearson_two_independent/tests/reference/pearson_two_independent_reference.inc"

const PearsonTwoIndependent method;

// The method takes the difference, so rho2 is converted here and rebuilt inside power. That round
// trip can change the last bits of rho2, which the comparison of powers has to tolerate.
contract_inputs::Inputs inputs(double rho1, double rho2, double allocation, int sides) {
    contract_inputs::Inputs in;
    in.nums = {
        {"correlation_1", rho1}, {"difference", rho2 - rho1}, {"allocation_ratio", allocation}};
    in.choices = {{"tails", sides == 2 ? "two_sided" : "one_sided"}};
    return in;
}

// Names the failing row in a message. std::to_string prints six decimals, so the text is a label
// and not an exact copy of the inputs.
std::string where(double rho1, double rho2, double allocation, double alpha, int sides) {
    return "rho1 " + std::to_string(rho1) + " rho2 " + std::to_string(rho2) + " k " +
           std::to_string(allocation) + " alpha " + std::to_string(alpha) + " sides " +
           std::to_string(sides);
}

TEST(PearsonTwoIndependentReference, PowersAgreeWithTheClosedForm) {
    for (const PowerRow& row : power_rows) {
        auto in = inputs(row.rho1, row.rho2, row.allocation, row.sides);
        in.sizes = {{"participants_per_group", row.n1}};
        const auto power = method.power(
            in.context(Analysis{Frame::equality(), row.alpha, Direction::higher_better}));
        const std::string text = where(row.rho1, row.rho2, row.allocation, row.alpha, row.sides) +
                                 " n1 " + std::to_string(row.n1);
        // Must be an ASSERT: the next line dereferences the result, which is not allowed when it
        // holds an error.
        ASSERT_TRUE(power.has_value()) << text;
        EXPECT_NEAR(*power, row.power, 2e-15) << text;
    }
}

TEST(PearsonTwoIndependentReference, SizesAgreeWithTheClosedForm) {
    for (const SizeRow& row : size_rows) {
        // No size is entered, because it is the unknown being solved for.
        const auto n = inputs(row.rho1, row.rho2, row.allocation, row.sides)
                           .solve(method, row.power,
                                  Analysis{Frame::equality(), row.alpha, Direction::higher_better});
        ASSERT_TRUE(n.has_value()) << n.error().text();
        // Sizes are whole numbers, so they are compared exactly; being one pair off is a failure.
        EXPECT_EQ(*n, row.n1) << where(row.rho1, row.rho2, row.allocation, row.alpha, row.sides);
    }
}

}  // namespace
}  // namespace sorvelt::correlation
