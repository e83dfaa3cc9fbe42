// Deming regression against independent values (reference/
// make_deming_reference.R, output committed beside it): both tests' powers
// against R's pt and qt, and the sizes for a power by the engine's search,
// each the least whole number of specimens R finds.

#include <gtest/gtest.h>

#include <string>

#include "methods/correlation/deming/deming.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::correlation {
namespace {

// One line of the included table. The fields are filled by position, so their order must follow
// the table's. Here b is the slope itself, not its departure from one, and the last two fields are
// the expected powers of the two tests, not parameters.
struct PowerRow {
    double a, b, x_min, x_max, cv, n, alpha, intercept, slope;
};
// Also filled by position. The integer based_on is an index into the names listed in the size
// test, and n is the expected whole number of specimens.
struct SizeRow {
    double a, b, x_min, x_max, cv, alpha;
    int based_on;
    double power;
    int n;
};
#include "methods/correlation/deming/tests/reference/deming_reference.inc"

// Both structs and this object precede or follow the included rows in one unnamed namespace; the
// rows need the structs declared first.
const Deming method;

// Turns the table's slope into the canonical departure, so 1.03 goes in as 0.03. The size is left
// out: the power test sets it, and the size test searches for it.
contract_inputs::Inputs inputs(double a, double b, double x_min, double x_max, double cv,
                               const char* based_on) {
    contract_inputs::Inputs in;
    in.nums = {{"intercept", a},
               {"slope_difference", b - 1},
               {"x_min", x_min},
               {"x_max", x_max},
               {"measurement_cv", cv}};
    in.choices = {{"based_on", based_on}};
    return in;
}

// Only the level varies from row to row; frame and direction stay fixed.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// Text for failure messages alone. std::to_string prints six decimals, so very small values appear
// rounded.
std::string where(double a, double b, double x_min, double x_max, double cv, double alpha) {
    return "A " + std::to_string(a) + " B " + std::to_string(b) + " X " + std::to_string(x_min) +
           " to " + std::to_string(x_max) + " CV " + std::to_string(cv) + " alpha " +
           std::to_string(alpha);
}

// Checks three powers per row. The table has no column for "both", so its expected value is the
// smaller of the other two.
TEST(DemingReference, PowersAgreeWithR) {
    for (const PowerRow& row : power_rows) {
        const std::string text = where(row.a, row.b, row.x_min, row.x_max, row.cv, row.alpha) +
                                 " N " + std::to_string(row.n);
        struct Test {
            const char* based_on;
            double power;
        };
        for (const Test& test : {Test{"intercept", row.intercept}, Test{"slope", row.slope},
                                 Test{"both", std::min(row.intercept, row.slope)}}) {
            auto in = inputs(row.a, row.b, row.x_min, row.x_max, row.cv, test.based_on);
            in.sizes = {{"participants", row.n}};
            const auto power = method.power(in.context(at_level(row.alpha)));
            // Stops the test before a refused result is dereferenced.
            ASSERT_TRUE(power.has_value()) << text;
            EXPECT_NEAR(*power, test.power, 1e-13) << text << " " << test.based_on;
        }
    }
}

// Sizes are compared exactly: one specimen too many or too few fails.
TEST(DemingReference, SizesAgreeWithR) {
    // The order gives the table's integers their meaning: 0 is both, 1 the slope, 2 the intercept.
    constexpr const char* tests[] = {"both", "slope", "intercept"};
    for (const SizeRow& row : size_rows) {
        const auto in = inputs(row.a, row.b, row.x_min, row.x_max, row.cv, tests[row.based_on]);
        const auto n = in.solve(method, row.power, at_level(row.alpha));
        ASSERT_TRUE(n.has_value()) << n.error().text();
        EXPECT_EQ(*n, row.n) << where(row.a, row.b, row.x_min, row.x_max, row.cv, row.alpha) << " "
                             << tests[row.based_on] << " power " << row.power;
    }
}

}  // namespace
}  // namespace sorvelt::correlation
