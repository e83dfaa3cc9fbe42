// Two Cronbach's alphas against independent values (reference/
// make_cronbach_alpha_two_reference.R, output committed beside it): the
// moment-matched degrees of freedom, the powers under both conventions in
// both designs against R's pf and qf, and the sizes the engine's search finds
// against the least whole sizes R walks to.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "methods/correlation/cronbach_alpha_two/cronbach_alpha_two.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::correlation {
namespace {

// The row types are declared ahead of the include below because its tables are made of them.
// Changing a field here calls for a matching change in the tables.
struct DfRow {
    double n_1, items_1, n_2, items_2;
    bool dependent;
    double phi, numerator, denominator;
};
// Holds the second alpha itself, not the difference. The size n_1 is an input and the power is the
// expected value.
struct PowerRow {
    double rho1, rho2, items_1, items_2, n_1, allocation, alpha;
    int sides;
    bool feldt_ankenmann, dependent;
    double phi, power;
};
// The roles are reversed against the power rows: the power is the target and n_1 the whole size
// the search must return.
struct SizeRow {
    double rho1, rho2, items_1, items_2, allocation, alpha;
    int sides;
    bool feldt_ankenmann, dependent;
    double phi, power;
    int n_1;
};
#include "methods/correlation/cronbach_alpha_two/tests/reference/cronbach_alpha_two_reference.inc"

const CronbachAlphaTwo method;

// Serves both power and size rows, which share these field names. No size is entered here: the
// power test adds one and the size test leaves it to the search. φ is passed for independent rows
// too, where the method does not read it.
template <class Row>
contract_inputs::Inputs inputs(const Row& row) {
    contract_inputs::Inputs in;
    in.nums = {{"coefficient_alpha_1", row.rho1},
               {"difference", row.rho2 - row.rho1},
               {"items_1", row.items_1},
               {"items_2", row.items_2},
               {"allocation_ratio", row.allocation},
               {"correlation_between_scales", row.phi}};
    in.choices = {{"tails", row.sides == 2 ? "two_sided" : "one_sided"},
                  {"f_convention", row.feldt_ankenmann ? "feldt_ankenmann" : "fractional"},
                  {"design", row.dependent ? "dependent" : "independent"}};
    return in;
}

// Describes the row in a failure message, since a loop over a table would otherwise not show which
// case broke.
template <class Row>
std::string where(const Row& row) {
    return "rho " + std::to_string(row.rho1) + "/" + std::to_string(row.rho2) + " K " +
           std::to_string(row.items_1) + "/" + std::to_string(row.items_2) + " W " +
           std::to_string(row.allocation) + " sides " + std::to_string(row.sides) +
           (row.feldt_ankenmann ? " truncated" : " fractional") +
           (row.dependent ? " phi " + std::to_string(row.phi) : " independent");
}

// Only the level varies between rows. The side of a one-sided test follows the sign of ρ₂ − ρ₁.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

TEST(CronbachAlphaTwoReference, DegreesOfFreedomAgreeWithR) {
    for (const DfRow& row : df_rows) {
        // Calls the moment formula directly, so sizes reach it unrounded and the result is seen
        // before any truncation.
        const cronbach_alpha_two::Df df = cronbach_alpha_two::feldt_ankenmann_df(
            row.n_1, row.items_1, row.n_2, row.items_2, row.dependent, row.phi);
        const std::string text = std::to_string(row.n_1) + " " + std::to_string(row.n_2) + " phi " +
                                 std::to_string(row.phi);
        // The tolerance scales with the expected value: at 40 degrees of freedom it allows 4e-11.
        EXPECT_NEAR(df.numerator, row.numerator, 1e-12 * std::fabs(row.numerator)) << text;
        EXPECT_NEAR(df.denominator, row.denominator, 1e-12 * std::fabs(row.denominator)) << text;
    }
}

TEST(CronbachAlphaTwoReference, PowersAgreeWithR) {
    for (const PowerRow& row : power_rows) {
        auto in = inputs(row);
        in.sizes = {{"participants_per_group", row.n_1}};
        const auto power = method.power(in.context(at_level(row.alpha)));
        // Stops the test before the dereference below, which is undefined for an expected that
        // holds an error.
        ASSERT_TRUE(power.has_value()) << where(row) << " N " << row.n_1;
        EXPECT_NEAR(*power, row.power, 1e-13) << where(row) << " N " << row.n_1;
    }
}

TEST(CronbachAlphaTwoReference, SizesAgreeWithR) {
    for (const SizeRow& row : size_rows) {
        const auto n = inputs(row).solve(method, row.power, at_level(row.alpha));
        ASSERT_TRUE(n.has_value()) << n.error().text() << " " << where(row);
        // Compared without tolerance, because the reference is the least whole size that reaches
        // the target; one subject more or less is a failure.
        EXPECT_EQ(*n, row.n_1) << where(row);
    }
}

}  // namespace
}  // namespace sorvelt::correlation
