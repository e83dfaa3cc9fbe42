// The Wald test of a mediator's coefficient in a Cox model against R's pnorm
// and qnorm (reference/make_mediation_cox_reference.R, output committed
// beside it): powers for continuous and binary mediators, both sidednesses,
// negative coefficients and fractional sizes, and the sizes the engine's
// search finds.

#include <gtest/gtest.h>

#include <string>

#include "core/engine/size_search.hpp"
#include "methods/regression/mediation_cox/mediation_cox.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::regression {
namespace {

// The spread is a prevalence when binary is true and a standard deviation otherwise. The size is a
// double because the table holds fractional sizes. Both structs stand before the include because
// its tables are made of them.
struct PowerRow {
    double beta, rho;
    bool binary;
    double spread, psi, n;
    bool one_sided;
    double alpha, power;
};
// Here exact is the fractional size at which the power meets the target and whole is the size the
// search should report for it.
struct SizeRow {
    double beta, rho;
    bool binary;
    double spread, psi;
    bool one_sided;
    double alpha, target, exact, whole;
};
#include "methods/regression/mediation_cox/tests/reference/mediation_cox_reference.inc"

const MediationCox method;

// One template serves both row types because they share field names. Level and size are left to
// the caller, since a size row has no size to give.
template <class Row>
contract_inputs::Inputs inputs_of(const Row& row) {
    contract_inputs::Inputs in;
    // The spread goes in under the key its mediator type reads; the other key stays absent.
    in.nums = {{"mediator_coefficient", row.beta},
               {"correlation_x_m", row.rho},
               {"probability_uncensored", row.psi},
               {row.binary ? "mediator_probability" : "mediator_sd", row.spread}};
    in.choices = {{"mediator", row.binary ? "binary" : "continuous"},
                  {"tails", row.one_sided ? "one_sided" : "two_sided"}};
    return in;
}

template <class Row>
std::string where(const Row& row) {
    return "beta " + std::to_string(row.beta) + " rho " + std::to_string(row.rho) + " binary " +
           std::to_string(row.binary) + " one-sided " + std::to_string(row.one_sided);
}

// The tolerance is absolute and close to the precision of a double, so a less exact normal tail
// would show up here. The size is set from the row without rounding.
TEST(MediationCoxReference, PowersAgreeWithPnorm) {
    for (const PowerRow& row : power_rows) {
        contract_inputs::Inputs in = inputs_of(row);
        in.sizes = {{"participants", row.n}};
        const auto power = method.power(in.context(Analysis{Frame::equality(), row.alpha}));
        // An ASSERT, because the next line dereferences the result, which a refusal leaves without
        // a value.
        ASSERT_TRUE(power.has_value()) << where(row) << ": " << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-14) << where(row) << " n " << row.n;
    }
}

TEST(MediationCoxReference, SizesAgreeWithQnorm) {
    // The axis is copied, not bound by reference: schema() returns a temporary that is gone after
    // this statement, and its axes with it.
    const SizeAxis axis = method.schema().size_axes.front();
    for (const SizeRow& row : size_rows) {
        const contract_inputs::Inputs in = inputs_of(row);
        const engine::Evaluation at{method,     in.nums, in.choices,
                                    in.vectors, 1.0,     Analysis{Frame::equality(), row.alpha}};
        const auto n = engine::solve_size(at, row.target, {}, axis, "sample_size");
        ASSERT_TRUE(n.has_value()) << where(row) << ": " << n.error().text();
        // The whole size must match exactly, while the fractional one has a relative tolerance:
        // 1e-7 of a size of 412.38 is about 0.00004 subjects.
        EXPECT_EQ(n->whole, row.whole) << where(row);
        EXPECT_NEAR(n->exact, row.exact, 1e-7 * row.exact) << where(row);
    }
}

}  // namespace
}  // namespace sorvelt::regression
