// Cronbach's alpha of one scale against independent values (reference/
// make_cronbach_alpha_reference.R, output committed beside it): Feldt's
// powers and half-widths against R's pf and qf, the sizes for a power by the
// engine's search and the sizes for a half-width, each the least whole
// number of subjects R finds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "methods/correlation/cronbach_alpha/cronbach_alpha.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::correlation {
namespace {

// The row types stand before the include because the reference rows are written in terms of them.
struct PowerRow {
    double rho0, rho1, items, n, alpha;
    int sides;
    double power;
};
struct SizeRow {
    double rho0, rho1, items, alpha;
    int sides;
    double power;
    int n;
};
// Has neither a reference nor a number of sides, since the interval uses neither.
struct HalfWidthRow {
    double rho1, items, n, alpha, half_width;
};
struct PrecisionRow {
    double rho1, items, alpha, half_width;
    int n;
};
#include "methods/correlation/cronbach_alpha/tests/reference/cronbach_alpha_reference.inc"

// Shared by the tests, which is possible because the calls are const and CronbachAlpha declares no
// fields.
const CronbachAlpha method;

// Enters the canonical difference directly, so the conversion from an anticipated alpha is not
// involved. The size is left for the caller to set, or for the search to find.
contract_inputs::Inputs inputs(double rho0, double rho1, double items, int sides) {
    contract_inputs::Inputs in;
    in.nums = {{"coefficient_alpha_null", rho0}, {"difference", rho1 - rho0}, {"items", items}};
    in.choices = {{"tails", sides == 2 ? "two_sided" : "one_sided"}};
    return in;
}

// The method reads only the level from this. A one-sided test takes its direction from the sign of
// the difference, not from the Direction given here.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

std::string where(double rho0, double rho1, double items, double alpha, int sides) {
    return "rho0 " + std::to_string(rho0) + " rho1 " + std::to_string(rho1) + " K " +
           std::to_string(items) + " alpha " + std::to_string(alpha) + " sides " +
           std::to_string(sides);
}

TEST(CronbachAlphaReference, PowersAgreeWithR) {
    for (const PowerRow& row : power_rows) {
        auto in = inputs(row.rho0, row.rho1, row.items, row.sides);
        in.sizes = {{"participants", row.n}};
        const auto power = method.power(in.context(at_level(row.alpha)));
        const std::string text = where(row.rho0, row.rho1, row.items, row.alpha, row.sides) +
                                 " n " + std::to_string(row.n);
        // Asserted before the value is read, since a refusal holds none; a mere mismatch below
        // lets the remaining rows run.
        ASSERT_TRUE(power.has_value()) << text;
        EXPECT_NEAR(*power, row.power, 1e-12) << text;
    }
}

TEST(CronbachAlphaReference, SizesAgreeWithR) {
    for (const SizeRow& row : size_rows) {
        const auto in = inputs(row.rho0, row.rho1, row.items, row.sides);
        const auto n = in.solve(method, row.power, at_level(row.alpha));
        ASSERT_TRUE(n.has_value()) << n.error().text();
        // Compared exactly: a search that ends one subject away from the least size fails.
        EXPECT_EQ(*n, row.n) << where(row.rho0, row.rho1, row.items, row.alpha, row.sides);
    }
}

// The tolerance is absolute up to a half-width of 1 and relative beyond: 0.05 is allowed 1e-12,
// while 50 is allowed 5e-11.
TEST(CronbachAlphaReference, HalfWidthsAgreeWithR) {
    for (const HalfWidthRow& row : half_width_rows) {
        auto in = inputs(0, row.rho1, row.items, 2);
        in.sizes = {{"participants", row.n}};
        const auto half_width = method.half_width(in.context(at_level(row.alpha)));
        ASSERT_TRUE(half_width.has_value());
        // Relative: at three subjects and two items the half-width is near 50.
        EXPECT_NEAR(*half_width, row.half_width, 1e-12 * std::max(1.0, row.half_width))
            << row.rho1 << " K " << row.items << " n " << row.n << " alpha " << row.alpha;
    }
}

// Calls half_width directly instead of the search. Since the half-width shrinks as subjects are
// added, meeting the target at n and missing it at n − 1 shows that n is the least size.
TEST(CronbachAlphaReference, PrecisionSizesAreTheLeastThatR) {
    for (const PrecisionRow& row : precision_rows) {
        // value() throws if the method refuses the input, so a refusal cannot pass for a
        // half-width.
        const auto at = [&](double n) {
            auto in = inputs(0, row.rho1, row.items, 2);
            in.sizes = {{"participants", n}};
            return method.half_width(in.context(at_level(row.alpha))).value();
        };
        EXPECT_LE(at(row.n), row.half_width) << row.rho1 << " K " << row.items;
        // Three subjects are the fewest that read accepts, so there is no smaller size to compare
        // with.
        if (row.n > 3) {
            EXPECT_GT(at(row.n - 1), row.half_width) << row.rho1 << " K " << row.items;
        }
    }
}

}  // namespace
}  // namespace sorvelt::correlation
