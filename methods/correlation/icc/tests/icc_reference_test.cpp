// The intraclass correlation against independent values (reference/
// make_icc_reference.R, output committed beside it): the exact F-test's
// powers for both models and both sidednesses against R's pf and qf, the
// sizes for a power by the engine's search, the half-widths of both
// precision rules and the least sizes that meet them, as R finds them; and
// the half-widths at many observations per subject against mpmath
// (reference/make_icc_large_k.py).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "methods/correlation/icc/icc.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::correlation {
namespace {

struct PowerRow {
    double rho0, rho1, k, n, alpha;
    int b, sides;
    double power;
};
struct SizeRow {
    double rho0, rho1, k, alpha;
    int b, sides;
    double power;
    int n;
};
struct HalfWidthRow {
    double rho1, k, n, alpha;
    int b;
    double expected, assured_80, assured_90;
};
struct PrecisionRow {
    double rho1, k, alpha;
    int b;
    double assurance, half_width;
    int n;
};
#include "methods/correlation/icc/tests/reference/icc_reference.inc"

struct LargeKRow {
    double rho1, k, n, alpha;
    int b;
    double expected, assured_80;  // expected −1 where it is not given
};
constexpr LargeKRow large_k_rows[] = {
#include "methods/correlation/icc/tests/reference/icc_large_k.inc"
};

const Icc method;

contract_inputs::Inputs inputs(double rho0, double rho1, double k, int b, int sides) {
    contract_inputs::Inputs in;
    in.nums = {{"icc_null", rho0}, {"difference", rho1 - rho0}, {"observations_per_subject", k}};
    in.choices = {{"anova_model", b == 1 ? "two_way" : "one_way"},
                  {"tails", sides == 2 ? "two_sided" : "one_sided"}};
    return in;
}

Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

std::string where(double rho0, double rho1, double k, double alpha, int b, int sides) {
    return "rho0 " + std::to_string(rho0) + " rho1 " + std::to_string(rho1) + " K " +
           std::to_string(k) + " alpha " + std::to_string(alpha) + " b " + std::to_string(b) +
           " sides " + std::to_string(sides);
}

TEST(IccReference, PowersAgreeWithR) {
    for (const PowerRow& row : power_rows) {
        auto in = inputs(row.rho0, row.rho1, row.k, row.b, row.sides);
        in.sizes = {{"participants", row.n}};
        const auto power = method.power(in.context(at_level(row.alpha)));
        const std::string text = where(row.rho0, row.rho1, row.k, row.alpha, row.b, row.sides) +
                                 " n " + std::to_string(row.n);
        ASSERT_TRUE(power.has_value()) << text;
        EXPECT_NEAR(*power, row.power, 1e-13) << text;
    }
}

TEST(IccReference, SizesAgreeWithR) {
    for (const SizeRow& row : size_rows) {
        const auto in = inputs(row.rho0, row.rho1, row.k, row.b, row.sides);
        const auto n = in.solve(method, row.power, at_level(row.alpha));
        ASSERT_TRUE(n.has_value()) << n.error().text();
        EXPECT_EQ(*n, row.n) << where(row.rho0, row.rho1, row.k, row.alpha, row.b, row.sides)
                             << " power " << row.power;
    }
}

double half_width(double rho1, double k, double n, double alpha, int b, double assurance) {
    auto in = inputs(0, rho1, k, b, 1);
    in.sizes = {{"participants", n}};
    if (assurance > 0) {
        in.choices["precision_rule"] = "assured_width";
        in.nums["assurance_probability"] = assurance;
    }
    return method.half_width(in.context(at_level(alpha))).value();
}

TEST(IccReference, HalfWidthsAgreeWithR) {
    for (const HalfWidthRow& row : half_width_rows) {
        const std::string text = "rho1 " + std::to_string(row.rho1) + " K " +
                                 std::to_string(row.k) + " n " + std::to_string(row.n) + " alpha " +
                                 std::to_string(row.alpha) + " b " + std::to_string(row.b);
        struct Rule {
            double assurance;
            double expected;
        };
        for (const Rule& rule :
             {Rule{0, row.expected}, Rule{0.8, row.assured_80}, Rule{0.9, row.assured_90}}) {
            EXPECT_NEAR(half_width(row.rho1, row.k, row.n, row.alpha, row.b, rule.assurance),
                        rule.expected, 1e-13 * std::max(1.0, std::fabs(rule.expected)))
                << text << " assurance " << rule.assurance;
        }
    }
}

TEST(IccReference, PrecisionSizesAreTheLeastThatR) {
    for (const PrecisionRow& row : precision_rows) {
        const std::string text = "rho1 " + std::to_string(row.rho1) + " K " +
                                 std::to_string(row.k) + " b " + std::to_string(row.b) +
                                 " assurance " + std::to_string(row.assurance) + " w " +
                                 std::to_string(row.half_width);
        const auto at = [&](double n) {
            return half_width(row.rho1, row.k, n, row.alpha, row.b, row.assurance);
        };
        EXPECT_LE(at(row.n), row.half_width) << text;
        if (row.n > 3) {
            EXPECT_GT(at(row.n - 1), row.half_width) << text;
        }
    }
}

// From 1e6 observations per subject up to 2⁵³ the F law's denominator has
// more degrees of freedom than its incomplete beta resolves, and beyond
// 1e154 the Wald interval's (N − 1)K(K − 1)/2 overflows: both rules stay
// within 1e-14 of mpmath there (a negative or zero half-width before).
TEST(IccReference, HalfWidthsAtManyObservationsAgreeWithMpmath) {
    for (const LargeKRow& row : large_k_rows) {
        const std::string text = "rho1 " + std::to_string(row.rho1) + " K " +
                                 std::to_string(row.k) + " n " + std::to_string(row.n);
        if (row.expected > 0) {
            EXPECT_NEAR(half_width(row.rho1, row.k, row.n, row.alpha, row.b, 0) / row.expected, 1,
                        1e-14)
                << text;
        }
        EXPECT_NEAR(half_width(row.rho1, row.k, row.n, row.alpha, row.b, 0.8) / row.assured_80, 1,
                    1e-14)
            << text;
    }
}

}  // namespace
}  // namespace sorvelt::correlation
