// The Bland–Altman agreement method against independent values (reference/
// make_bland_altman_reference.R, output committed beside it): Shieh's
// constant, the tolerance factor, the exact and classic powers and both
// half-widths against R's adaptive integrate and uniroot with pchisq, pnorm
// and pt; the sizes for a power by the engine's search and the sizes for a
// half-width, each the least whole number of subjects R finds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "methods/correlation/bland_altman/bland_altman.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::correlation {
namespace {

// Compares the method's constants, powers, half-widths and sizes with tables of reference values.
// The row structs come first because the included table supplies arrays of them. Each test walks
// one array, builds a request with inputs() and at_level(), adds the subjects, assurance or rule
// it needs, and queries the one shared method object. Computed numbers are held to a tolerance,
// while sizes must match to the subject.
struct ConstantRow {
    double n, central, alpha, constant, factor;
};
// The last two fields are the reference powers of one design under each test; a negative value
// marks a power with no usable reference, which the test skips.
struct PowerRow {
    double mean, sd, delta, n, central, alpha, exact, classic;
};
// The field named expected is the half-width under the expected-width rule, not the reference
// value in general; assured is its counterpart for the same design.
struct HalfWidthRow {
    double sd, n, central, alpha, assurance, expected, assured;
};
struct SizeRow {
    bool exact;
    double mean, sd, delta, central, alpha, power;
    int n;
};
struct PrecisionRow {
    double sd, central, alpha, assurance, half_width;
    int n;
};
#include "methods/correlation/bland_altman/tests/reference/bland_altman_reference.inc"

const BlandAltman method;

// Leaves out the subjects, because the size test solves for them, and alpha, which travels in the
// Analysis. The tests that need subjects, an assurance or a precision rule add them to the
// returned copy.
contract_inputs::Inputs inputs(double mean, double sd, double delta, double central, bool exact) {
    contract_inputs::Inputs in;
    in.nums = {{"mean_difference", mean},
               {"sd_difference", sd},
               {"maximum_difference", delta},
               {"central_proportion", central}};
    in.choices = {{"method", exact ? "exact" : "classic"}};
    return in;
}

// Only alpha varies between rows; the frame and direction are the same in all the tests.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// std::to_string prints six decimals, so an alpha smaller than 0.0000005 would appear as zero in a
// failure message.
std::string where(double n, double central, double alpha) {
    return "n " + std::to_string(n) + " P* " + std::to_string(central) + " alpha " +
           std::to_string(alpha);
}

TEST(BlandAltmanReference, ConstantsAgreeWithR) {
    for (const ConstantRow& row : constant_rows) {
        const auto c = bland_altman::shieh_constant(row.n, row.central, row.alpha);
        const auto k = bland_altman::tolerance_factor(row.n, row.central, row.alpha);
        // Both results are dereferenced below, so a missing one has to end the test here; an
        // EXPECT would carry on and read an empty value.
        ASSERT_TRUE(c && k) << where(row.n, row.central, row.alpha);
        // The tolerance is relative, 1e-12 of the reference: a constant of 2.5 may differ by
        // 2.5e-12.
        EXPECT_NEAR(*c, row.constant, 1e-12 * row.constant) << where(row.n, row.central, row.alpha);
        EXPECT_NEAR(*k, row.factor, 1e-12 * row.factor) << where(row.n, row.central, row.alpha);
    }
}

TEST(BlandAltmanReference, PowersAgreeWithR) {
    for (const PowerRow& row : power_rows) {
        const std::string text = "mean " + std::to_string(row.mean) + " sd " +
                                 std::to_string(row.sd) + " delta " + std::to_string(row.delta) +
                                 " " + where(row.n, row.central, row.alpha);
        for (const bool exact : {true, false}) {
            const double expected = exact ? row.exact : row.classic;
            if (expected < 0) continue;  // beyond R's accurate noncentral t
            // Built anew for each test kind, so that neither the method choice nor the sizes carry
            // over from the pass before.
            auto in = inputs(row.mean, row.sd, row.delta, row.central, exact);
            in.sizes = {{"participants", row.n}};
            const auto power = method.power(in.context(at_level(row.alpha)));
            ASSERT_TRUE(power.has_value()) << text;
            // R's pnt holds about 1e-12 on the classic route.
            EXPECT_NEAR(*power, expected, exact ? 1e-12 : 1e-11)
                << text << (exact ? " exact" : " classic");
        }
    }
}

TEST(BlandAltmanReference, HalfWidthsAgreeWithR) {
    for (const HalfWidthRow& row : half_width_rows) {
        // The rows hold no bias or limit, so 0 and 2.5 stand in for them, as in the precision
        // examples.
        auto in = inputs(0, row.sd, 2.5, row.central, false);
        in.sizes = {{"participants", row.n}};
        // Set once for both passes: the expected rule ignores it, so only the rule has to change
        // inside the loop.
        in.nums["assurance_probability"] = row.assurance;
        for (const bool assured : {false, true}) {
            in.choices["precision_rule"] = assured ? "assured_width" : "expected_width";
            const auto half_width = method.half_width(in.context(at_level(row.alpha)));
            ASSERT_TRUE(half_width.has_value());
            const double expected = assured ? row.assured : row.expected;
            // Relative as well, since half-widths grow with the standard deviation: a half-width
            // of 44 may be off by 4.4e-10.
            EXPECT_NEAR(*half_width, expected, 1e-11 * expected)
                << where(row.n, row.central, row.alpha) << " sd " << row.sd << " assured "
                << assured << " " << row.assurance;
        }
    }
}

TEST(BlandAltmanReference, SizesAgreeWithR) {
    for (const SizeRow& row : size_rows) {
        const auto in = inputs(row.mean, row.sd, row.delta, row.central, row.exact);
        const auto n = in.solve(method, row.power, at_level(row.alpha));
        // The error text is streamed only when the assertion fails, so it is not asked of a
        // successful result.
        ASSERT_TRUE(n.has_value()) << n.error().text();
        EXPECT_EQ(*n, row.n) << "mean " << row.mean << " sd " << row.sd << " exact " << row.exact
                             << " alpha " << row.alpha << " power " << row.power;
    }
}

TEST(BlandAltmanReference, PrecisionSizesAreTheLeastThatR) {
    for (const PrecisionRow& row : precision_rows) {
        // Gives the half-width at n subjects for this row, so that the same design can be tried at
        // the reference size and at one fewer.
        const auto at = [&](double n) {
            auto in = inputs(0, row.sd, 2.5, row.central, false);
            in.sizes = {{"participants", n}};
            in.nums["assurance_probability"] = row.assurance;
            // A row with an assurance of zero or less belongs to the expected rule; there is no
            // separate flag for it.
            in.choices["precision_rule"] = row.assurance > 0 ? "assured_width" : "expected_width";
            return method.half_width(in.context(at_level(row.alpha))).value();
        };
        const std::string text =
            "P* " + std::to_string(row.central) + " alpha " + std::to_string(row.alpha) +
            " assurance " + std::to_string(row.assurance) + " w " + std::to_string(row.half_width);
        // These two checks together make the size the least one: a reference of 42 must meet the
        // target at 42 subjects and miss it at 41.
        EXPECT_LE(at(row.n), row.half_width) << text;
        // Three is the fewest subjects the schema accepts, so a row already at 3 has no smaller
        // design to compare with.
        if (row.n > 3) {
            EXPECT_GT(at(row.n - 1), row.half_width) << text;
        }
    }
}

TEST(BlandAltmanReference, TheFactorBeyondTheCapIsWhereRFindsIt) {
    // R finds the factor the capped search refuses well beyond its last end.
    EXPECT_GT(factor_beyond_cap, 2000);
    EXPECT_LT(factor_beyond_cap, 4000);
    // Three subjects leave 2 degrees of freedom, and the lower 1e-6 point of that chi-square is
    // about 2e-6. The spread alone then inflates the factor by sqrt(2 / 2e-6) = 1000, which times
    // 1.96 is near 2000 before the uncertainty of the mean is added. The search has to report a
    // refusal here, not return its last end as if it were the root.
    EXPECT_FALSE(bland_altman::tolerance_factor(3, 0.95, 1e-6).has_value());
}

}  // namespace
}  // namespace sorvelt::correlation
