// One Pearson correlation against independent values (reference/
// make_pearson_one_reference.py, output committed beside it): the exact power
// against the density of the sample correlation integrated in mpmath, the
// exact-route sizes found there by bisection, and the Fisher-z power and
// half-width against their closed forms at 30 digits.

#include <gtest/gtest.h>

#include <string>

#include "core/engine/size_search.hpp"
#include "methods/correlation/pearson_one/pearson_one.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::correlation {
namespace {

// Checks the method against tables of independently computed values, which the included file
// supplies as rows of the three structs. Each test walks one table, builds the inputs from a row
// with inputs(), and compares the power, the solved size or the half-width. where() names the
// failing row. The tolerances follow the source of the values: wider for the numerically
// integrated power, close to rounding error for closed forms, none for whole sizes.
struct PowerRow {
    double rho0, rho1, pairs, alpha;
    int sides;
    double exact, fisher;
};
// Here power is the target handed to the search and pairs the whole number it must return; in
// PowerRow pairs is a real input.
struct SizeRow {
    double rho0, rho1, alpha;
    int sides;
    double power;
    int pairs;
};
struct HalfWidthRow {
    double rho1, pairs, alpha, half_width;
};
#include "methods/correlation/pearson_one/tests/reference/pearson_one_reference.inc"

const PearsonOne method;

// Sizes are left out because the size search has to find them; the other tests add their own. The
// level is absent too, since it travels in the Analysis.
contract_inputs::Inputs inputs(double rho0, double rho1, int sides, std::string route) {
    contract_inputs::Inputs in;
    in.nums = {{"correlation_null", rho0}, {"difference", rho1 - rho0}};
    in.choices = {{"method", std::move(route)}, {"tails", sides == 2 ? "two_sided" : "one_sided"}};
    return in;
}

std::string where(double rho0, double rho1, double alpha, int sides) {
    return "rho0 " + std::to_string(rho0) + " rho1 " + std::to_string(rho1) + " alpha " +
           std::to_string(alpha) + " sides " + std::to_string(sides);
}

TEST(PearsonOneReference, PowersAgreeWithTheDensityAndTheClosedForm) {
    for (const PowerRow& row : power_rows) {
        // The direction is the same for each row, also where ρ₁ lies below ρ₀: a one-sided test
        // takes its side from the sign of the difference.
        const Analysis at{Frame::equality(), row.alpha, Direction::higher_better};
        for (const bool exact : {true, false}) {
            auto in = inputs(row.rho0, row.rho1, row.sides, exact ? "exact" : "fisher_z");
            in.sizes = {{"participants", row.pairs}};
            const auto power = method.power(in.context(at));
            const std::string text =
                where(row.rho0, row.rho1, row.alpha, row.sides) + " n " + std::to_string(row.pairs);
            // Dereferencing an expected that holds an error is undefined, so a refusal has to end
            // the test here.
            ASSERT_TRUE(power.has_value()) << text;
            if (exact)
                EXPECT_NEAR(*power, row.exact, 2e-12) << text;
            else
                EXPECT_NEAR(*power, row.fisher, 2e-15) << text;
        }
    }
}

TEST(PearsonOneReference, ExactSizesAgreeWithTheDensity) {
    for (const SizeRow& row : size_rows) {
        auto in = inputs(row.rho0, row.rho1, row.sides, "exact");
        // The search runs through the method's own power, so a wrong size can come from either;
        // the power test above helps to tell which.
        const auto n = in.solve(method, row.power,
                                Analysis{Frame::equality(), row.alpha, Direction::higher_better});
        ASSERT_TRUE(n.has_value()) << n.error().text();
        EXPECT_EQ(*n, row.pairs) << where(row.rho0, row.rho1, row.alpha, row.sides);
    }
}

TEST(PearsonOneReference, HalfWidthsAgreeWithTheClosedForm) {
    for (const HalfWidthRow& row : half_width_rows) {
        // Reference 0, two-sided and "exact" are arbitrary here: the half-width rests on ρ₁, the
        // pairs and the level.
        auto in = inputs(0, row.rho1, 2, "exact");
        in.sizes = {{"participants", row.pairs}};
        const auto half_width = method.half_width(
            in.context(Analysis{Frame::equality(), row.alpha, Direction::higher_better}));
        ASSERT_TRUE(half_width.has_value());
        EXPECT_NEAR(*half_width, row.half_width, 1e-15)
            << row.rho1 << " n " << row.pairs << " alpha " << row.alpha;
    }
}

}  // namespace
}  // namespace sorvelt::correlation
