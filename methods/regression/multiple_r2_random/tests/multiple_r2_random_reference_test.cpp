// The squared multiple correlation with random predictors against the
// mixture of beta laws summed at 30 digits with mpmath
// (reference/make_multiple_r2_random_reference.py, output committed beside
// it): powers at references of zero and above, below the reference, both
// sidednesses and fractional sizes, and the sizes the engine's search finds.

#include <gtest/gtest.h>

#include <string>

#include "core/engine/size_search.hpp"
#include "methods/regression/multiple_r2_random/multiple_r2_random.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::regression {
namespace {

// The field order must match the initialisers in the .inc file below, which is why both row types
// are declared before it is included. The size is a double so that fractional observations can be
// checked.
struct PowerRow {
    double rho0, delta;
    int m;
    double n;
    bool one_sided;
    double alpha, power;
};
// Holds both answers of a search: the continuous size at which the target power is met, and the
// whole number of observations reported for it.
struct SizeRow {
    double rho0, delta;
    int m;
    bool one_sided;
    double alpha, target, exact;
    int whole;
};
#include "methods/regression/multiple_r2_random/tests/reference/multiple_r2_random_reference.inc"

const MultipleR2Random method;

// Serves both row types by reading just the fields they share. The size is left out, so the power
// test adds its own and the search is free to find one.
template <class Row>
contract_inputs::Inputs inputs_of(const Row& row) {
    contract_inputs::Inputs in;
    // The canonical difference is given directly, so these tests do not pass through the
    // conversion from ρ₁².
    in.nums = {{"r_squared_null", row.rho0},
               {"r_squared_difference", row.delta},
               {"predictors", static_cast<double>(row.m)}};
    in.choices = {{"tails", row.one_sided ? "one_sided" : "two_sided"}};
    return in;
}

// Identifies the failing row in a message, as the tests loop over whole tables.
template <class Row>
std::string where(const Row& row) {
    return "rho0 " + std::to_string(row.rho0) + " delta " + std::to_string(row.delta) + " m " +
           std::to_string(row.m) + " one-sided " + std::to_string(row.one_sided);
}

TEST(MultipleR2RandomReference, PowersAgreeWithTheMixtureSummedByMpmath) {
    for (const PowerRow& row : power_rows) {
        contract_inputs::Inputs in = inputs_of(row);
        in.sizes = {{"participants", row.n}};
        const auto power = method.power(in.context(Analysis{Frame::equality(), row.alpha}));
        // An assertion, not an expectation, because the next line reads the value.
        ASSERT_TRUE(power.has_value()) << where(row) << ": " << power.error().text();
        // The tolerance is absolute, so a power near 0 is held to fewer significant digits than
        // one near 1.
        EXPECT_NEAR(*power, row.power, 1e-12) << where(row) << " n " << row.n;
    }
}

TEST(MultipleR2RandomReference, SizesAgreeWithTheMixtureSummedByMpmath) {
    // Taken from the schema so that the search runs on the axis, and from the floor, that the
    // method itself declares.
    const SizeAxis axis = method.schema().size_axes.front();
    for (const SizeRow& row : size_rows) {
        const contract_inputs::Inputs in = inputs_of(row);
        const engine::Evaluation at{method,     in.nums, in.choices,
                                    in.vectors, 1.0,     Analysis{Frame::equality(), row.alpha}};
        const auto n = engine::solve_size(at, row.target, {}, axis, "sample_size");
        ASSERT_TRUE(n.has_value()) << where(row) << ": " << n.error().text();
        EXPECT_EQ(n->whole, row.whole) << where(row);
        // The tolerance is relative: for a size of 153 it allows about 0.000015 of an observation.
        EXPECT_NEAR(n->exact, row.exact, 1e-7 * row.exact) << where(row);
    }
}

}  // namespace
}  // namespace sorvelt::regression
