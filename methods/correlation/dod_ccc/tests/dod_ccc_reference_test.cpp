// Dod's concordance correlation test against independent values (reference/
// make_dod_ccc_reference.R, output committed beside it): the one-sided
// powers from the closed form written afresh in R with pnorm and qnorm, and
// the sizes for a power by the engine's search, each the least whole number
// of pairs R finds.

#include <gtest/gtest.h>

#include <string>

#include "methods/correlation/dod_ccc/dod_ccc.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::correlation {
namespace {

struct PowerRow {
    double rho0, rho1, u0, u1, w0, w1, n, alpha, power;
};
struct SizeRow {
    double rho0, rho1, u0, u1, w0, w1, alpha, power;
    int n;
};
#include "methods/correlation/dod_ccc/tests/reference/dod_ccc_reference.inc"

const DodCcc method;

contract_inputs::Inputs inputs(double rho0, double rho1, double u0, double u1, double w0,
                               double w1) {
    contract_inputs::Inputs in;
    in.nums = {{"correlation_null", rho0}, {"difference", rho1 - rho0}, {"location_shift_null", u0},
               {"location_shift", u1},     {"scale_shift_null", w0},    {"scale_shift", w1}};
    return in;
}

Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

std::string where(double rho0, double rho1, double u1, double w1, double alpha) {
    return "rho0 " + std::to_string(rho0) + " rho1 " + std::to_string(rho1) + " u1 " +
           std::to_string(u1) + " w1 " + std::to_string(w1) + " alpha " + std::to_string(alpha);
}

TEST(DodCccReference, PowersAgreeWithR) {
    for (const PowerRow& row : power_rows) {
        auto in = inputs(row.rho0, row.rho1, row.u0, row.u1, row.w0, row.w1);
        in.sizes = {{"participants", row.n}};
        const auto power = method.power(in.context(at_level(row.alpha)));
        const std::string text =
            where(row.rho0, row.rho1, row.u1, row.w1, row.alpha) + " n " + std::to_string(row.n);
        ASSERT_TRUE(power.has_value()) << text;
        EXPECT_NEAR(*power, row.power, 1e-14) << text;
    }
}

TEST(DodCccReference, SizesAgreeWithR) {
    for (const SizeRow& row : size_rows) {
        const auto in = inputs(row.rho0, row.rho1, row.u0, row.u1, row.w0, row.w1);
        const auto n = in.solve(method, row.power, at_level(row.alpha));
        ASSERT_TRUE(n.has_value()) << n.error().text();
        EXPECT_EQ(*n, row.n) << where(row.rho0, row.rho1, row.u1, row.w1, row.alpha) << " power "
                             << row.power;
    }
}

}  // namespace
}  // namespace sorvelt::correlation
