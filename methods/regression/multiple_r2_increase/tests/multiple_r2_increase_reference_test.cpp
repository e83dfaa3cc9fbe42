// The partial F test of an increase in R² against base R's pf and qf with
// ncp = f²N (reference/make_multiple_r2_increase_reference.R, output
// committed beside it): powers with fewer predictors tested than the model
// holds and with all of them, at whole and fractional sizes, and the sizes
// the engine's search finds.

#include <gtest/gtest.h>

#include <string>

#include "core/engine/size_search.hpp"
#include "methods/regression/multiple_r2_increase/multiple_r2_increase.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::regression {
namespace {

struct PowerRow {
    double f2, q, m, n, alpha, power;
};
struct SizeRow {
    double f2, q, m, alpha, target, exact, whole;
};
#include "methods/regression/multiple_r2_increase/tests/reference/multiple_r2_increase_reference.inc"

const MultipleR2Increase method;

contract_inputs::Inputs inputs_of(double f2, double q, double m) {
    contract_inputs::Inputs in;
    in.nums = {{"f_squared", f2}, {"tested_predictors", q}, {"total_predictors", m}};
    return in;
}

std::string where(double f2, double q, double m) {
    return "f2 " + std::to_string(f2) + " q " + std::to_string(q) + " m " + std::to_string(m);
}

// R sums the noncentral beta until its error bound falls below 1e-9
// (pnbeta's errmax), so the powers agree to that and not to this side's
// 1e-13.
TEST(MultipleR2IncreaseReference, PowersAgreeWithPfAndQf) {
    for (const PowerRow& row : power_rows) {
        contract_inputs::Inputs in = inputs_of(row.f2, row.q, row.m);
        in.sizes = {{"participants", row.n}};
        const auto power = method.power(in.context(Analysis{Frame::equality(), row.alpha}));
        ASSERT_TRUE(power.has_value())
            << where(row.f2, row.q, row.m) << ": " << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-9) << where(row.f2, row.q, row.m) << " n " << row.n;
    }
}

TEST(MultipleR2IncreaseReference, SizesAgreeWithPfAndQf) {
    const SizeAxis axis = method.schema().size_axes.front();
    for (const SizeRow& row : size_rows) {
        const contract_inputs::Inputs in = inputs_of(row.f2, row.q, row.m);
        const engine::Evaluation at{method,     in.nums, in.choices,
                                    in.vectors, 1.0,     Analysis{Frame::equality(), row.alpha}};
        const auto n = engine::solve_size(at, row.target, {}, axis, "sample_size");
        ASSERT_TRUE(n.has_value()) << where(row.f2, row.q, row.m) << ": " << n.error().text();
        EXPECT_EQ(n->whole, row.whole) << where(row.f2, row.q, row.m);
        EXPECT_NEAR(n->exact, row.exact, 1e-7 * row.exact) << where(row.f2, row.q, row.m);
    }
}

}  // namespace
}  // namespace sorvelt::regression
