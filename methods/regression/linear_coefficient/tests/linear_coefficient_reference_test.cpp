// One coefficient of a multiple linear regression against R's noncentral t
// (reference/make_linear_coefficient_reference.R, output committed beside
// it): powers over coefficients, spreads, R² on the covariates, predictor
// counts, fractional sizes and both sidednesses, and the sizes the engine's
// search finds.

#include <gtest/gtest.h>

#include <string>

#include "core/engine/size_search.hpp"
#include "methods/regression/linear_coefficient/linear_coefficient.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::regression {
namespace {

// The table is included after both structs because its rows are built from them. Field order is
// column order, so reordering fields of the same type would still compile and shift the values.
// The size n is a double since the powers cover fractional sizes.
struct PowerRow {
    double beta, sd_x, sd, r2, m, n;
    bool one_sided;
    double alpha, power;
};
// exact and whole are compared with the fractional and the integer answer of one and the same
// search for the target power.
struct SizeRow {
    double beta, sd_x, sd, r2, m;
    bool one_sided;
    double alpha, target, exact;
    int whole;
};
#include "methods/regression/linear_coefficient/tests/reference/linear_coefficient_reference.inc"

const LinearCoefficient method;

// Fits both row types through the fields they share. Sizes stay unset: the power test adds its
// own, and in the size test the size is what is sought.
template <class Row>
contract_inputs::Inputs inputs_of(const Row& row) {
    contract_inputs::Inputs in;
    in.nums = {{"coefficient", row.beta},
               {"sd_x", row.sd_x},
               {"sd_residual", row.sd},
               {"r_squared_covariates", row.r2},
               {"total_predictors", row.m}};
    in.choices = {{"tails", row.one_sided ? "one_sided" : "two_sided"}};
    return in;
}

template <class Row>
std::string where(const Row& row) {
    return "beta " + std::to_string(row.beta) + " r2 " + std::to_string(row.r2) + " m " +
           std::to_string(row.m) + " one-sided " + std::to_string(row.one_sided);
}

TEST(LinearCoefficientReference, PowersAgreeWithR) {
    for (const PowerRow& row : power_rows) {
        contract_inputs::Inputs in = inputs_of(row);
        in.sizes = {{"participants", row.n}};
        const auto power = method.power(in.context(Analysis{Frame::equality(), row.alpha}));
        ASSERT_TRUE(power.has_value()) << where(row) << ": " << power.error().text();
        // R's pnt sums each tail to about 1e-12.
        EXPECT_NEAR(*power, row.power, 1e-10) << where(row) << " n " << row.n;
    }
}

TEST(LinearCoefficientReference, SizesAgreeWithR) {
    // Taking the axis from the schema gives the search the method's own floor of three
    // observations.
    const SizeAxis axis = method.schema().size_axes.front();
    for (const SizeRow& row : size_rows) {
        const contract_inputs::Inputs in = inputs_of(row);
        const engine::Evaluation at{method,     in.nums, in.choices,
                                    in.vectors, 1.0,     Analysis{Frame::equality(), row.alpha}};
        const auto n = engine::solve_size(at, row.target, {}, axis, "sample_size");
        ASSERT_TRUE(n.has_value()) << where(row) << ": " << n.error().text();
        EXPECT_EQ(n->whole, row.whole) << where(row);
        // The tolerance is relative: an exact size of 200 may differ by 2e-5.
        EXPECT_NEAR(n->exact, row.exact, 1e-7 * row.exact) << where(row);
    }
}

}  // namespace
}  // namespace sorvelt::regression
