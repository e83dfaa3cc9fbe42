// The simple linear regression slope against R's noncentral t
// (reference/make_linear_slope_reference.R, output committed beside it):
// powers over slopes, null slopes, spreads, fractional sizes and both
// sidednesses, and the sizes the engine's search finds.

#include <gtest/gtest.h>

#include <string>

#include "core/engine/size_search.hpp"
#include "methods/regression/linear_slope/linear_slope.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::regression {
namespace {

struct PowerRow {
    double slope, null, sd_x, sd, n;
    bool one_sided;
    double alpha, power;
};
struct SizeRow {
    double slope, null, sd_x, sd;
    bool one_sided;
    double alpha, target, exact;
    int whole;
};
#include "methods/regression/linear_slope/tests/reference/linear_slope_reference.inc"

const LinearSlope method;

template <class Row>
contract_inputs::Inputs inputs_of(const Row& row) {
    contract_inputs::Inputs in;
    in.nums = {{"slope_null", row.null},
               {"slope_difference", row.slope - row.null},
               {"sd_x", row.sd_x},
               {"sd_residual", row.sd}};
    in.choices = {{"tails", row.one_sided ? "one_sided" : "two_sided"}};
    return in;
}

template <class Row>
std::string where(const Row& row) {
    return "slope " + std::to_string(row.slope) + " null " + std::to_string(row.null) + " sd_x " +
           std::to_string(row.sd_x) + " one-sided " + std::to_string(row.one_sided);
}

TEST(LinearSlopeReference, PowersAgreeWithR) {
    for (const PowerRow& row : power_rows) {
        contract_inputs::Inputs in = inputs_of(row);
        in.sizes = {{"participants", row.n}};
        const auto power = method.power(in.context(Analysis{Frame::equality(), row.alpha}));
        ASSERT_TRUE(power.has_value()) << where(row) << ": " << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-12) << where(row) << " n " << row.n;
    }
}

TEST(LinearSlopeReference, SizesAgreeWithR) {
    const SizeAxis axis = method.schema().size_axes.front();
    for (const SizeRow& row : size_rows) {
        const contract_inputs::Inputs in = inputs_of(row);
        const engine::Evaluation at{method,     in.nums, in.choices,
                                    in.vectors, 1.0,     Analysis{Frame::equality(), row.alpha}};
        const auto n = engine::solve_size(at, row.target, {}, axis, "sample_size");
        ASSERT_TRUE(n.has_value()) << where(row) << ": " << n.error().text();
        EXPECT_EQ(n->whole, row.whole) << where(row);
        EXPECT_NEAR(n->exact, row.exact, 1e-7 * row.exact) << where(row);
    }
}

}  // namespace
}  // namespace sorvelt::regression
