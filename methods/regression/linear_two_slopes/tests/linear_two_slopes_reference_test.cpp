// The difference between two regression slopes against R's noncentral t
// (reference/make_linear_two_slopes_reference.R, output committed beside
// it): powers over differences, spreads, equal and unequal groups,
// fractional sizes and both sidednesses, and the sizes the engine's search
// finds.

#include <gtest/gtest.h>

#include <string>

#include "core/engine/size_search.hpp"
#include "methods/regression/linear_two_slopes/linear_two_slopes.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::regression {
namespace {

// The fields are filled by position from the table included below, so their order has to match its
// columns.
struct PowerRow {
    double delta, sd_x_1, sd_x_2, sd, allocation, n1;
    bool one_sided;
    double alpha, power;
};
// No n1 here, because the size is what the search finds: `exact` is its fractional answer and
// `whole` the count reported.
struct SizeRow {
    double delta, sd_x_1, sd_x_2, sd, allocation;
    bool one_sided;
    double alpha, target, exact;
    int whole;
};
#include "methods/regression/linear_two_slopes/tests/reference/linear_two_slopes_reference.inc"

const LinearTwoSlopes method;

// Works for both row types because they share the field names read here. The size is left unset:
// the power test adds it, and the size test leaves it to the search.
template <class Row>
contract_inputs::Inputs inputs_of(const Row& row) {
    contract_inputs::Inputs in;
    in.nums = {{"slope_difference", row.delta},
               {"sd_x_1", row.sd_x_1},
               {"sd_x_2", row.sd_x_2},
               {"sd_residual", row.sd},
               {"allocation_ratio", row.allocation}};
    in.choices = {{"tails", row.one_sided ? "one_sided" : "two_sided"}};
    return in;
}

template <class Row>
std::string where(const Row& row) {
    return "delta " + std::to_string(row.delta) + " allocation " + std::to_string(row.allocation) +
           " one-sided " + std::to_string(row.one_sided);
}

TEST(LinearTwoSlopesReference, PowersAgreeWithR) {
    for (const PowerRow& row : power_rows) {
        contract_inputs::Inputs in = inputs_of(row);
        in.sizes = {{"participants_per_group", row.n1}};
        const auto power = method.power(in.context(Analysis{Frame::equality(), row.alpha}));
        // ASSERT stops at the first refusal because the next check dereferences the result, while
        // a mere mismatch below lets the remaining rows run.
        ASSERT_TRUE(power.has_value()) << where(row) << ": " << power.error().text();
        // R's pnt sums each tail to about 1e-12.
        EXPECT_NEAR(*power, row.power, 1e-10) << where(row) << " n1 " << row.n1;
    }
}

TEST(LinearTwoSlopesReference, SizesAgreeWithR) {
    // The search runs along the first axis of the schema, so putting another axis ahead of it
    // would change what is solved.
    const SizeAxis axis = method.schema().size_axes.front();
    for (const SizeRow& row : size_rows) {
        const contract_inputs::Inputs in = inputs_of(row);
        const engine::Evaluation at{method,     in.nums, in.choices,
                                    in.vectors, 1.0,     Analysis{Frame::equality(), row.alpha}};
        const auto n = engine::solve_size(at, row.target, {}, axis, "sample_size");
        ASSERT_TRUE(n.has_value()) << where(row) << ": " << n.error().text();
        // The whole count must match exactly, while the fractional size gets a relative tolerance:
        // at 163 it may differ by about 0.000016.
        EXPECT_EQ(n->whole, row.whole) << where(row);
        EXPECT_NEAR(n->exact, row.exact, 1e-7 * row.exact) << where(row);
    }
}

}  // namespace
}  // namespace sorvelt::regression
