// The point-biserial correlation against independent values (reference/
// make_point_biserial_reference.R, output committed beside it): the fixed
// design against pwr::pwr.t.test at P 0.5, the random design against a full
// binomial sum of R's noncentral t (critical values by uniroot on the whole
// null mixture when the reference is not zero), and the random design's
// sizes by the engine's search against an upward scan there.

#include <gtest/gtest.h>

#include <string>

#include "methods/correlation/point_biserial/point_biserial.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::correlation {
namespace {

struct FixedRow {
    double subjects, rho1, alpha;
    int sides;
    double power;
};
struct RandomRow {
    double subjects, p, rho0, rho1, alpha;
    int sides;
    double power;
};
struct SizeRow {
    double p, rho0, rho1, alpha;
    int sides;
    double power;
    int subjects;
};
#include "methods/correlation/point_biserial/tests/reference/point_biserial_reference.inc"

const PointBiserial method;

contract_inputs::Inputs inputs(double p, double rho0, double rho1, int sides, std::string design) {
    contract_inputs::Inputs in;
    in.nums = {{"correlation_null", rho0}, {"difference", rho1 - rho0}, {"probability_x", p}};
    in.choices = {{"design", std::move(design)}, {"tails", sides == 2 ? "two_sided" : "one_sided"}};
    return in;
}

Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

std::string where(double n, double p, double rho0, double rho1, double alpha, int sides) {
    return "n " + std::to_string(n) + " P " + std::to_string(p) + " rho0 " + std::to_string(rho0) +
           " rho1 " + std::to_string(rho1) + " alpha " + std::to_string(alpha) + " sides " +
           std::to_string(sides);
}

TEST(PointBiserialReference, FixedPowersAgreeWithPwr) {
    for (const FixedRow& row : fixed_rows) {
        auto in = inputs(0.5, 0, row.rho1, row.sides, "fixed");
        in.sizes = {{"participants", row.subjects}};
        const auto power = method.power(in.context(at_level(row.alpha)));
        ASSERT_TRUE(power.has_value());
        EXPECT_NEAR(*power, row.power, 1e-6)
            << where(row.subjects, 0.5, 0, row.rho1, row.alpha, row.sides);
    }
}

TEST(PointBiserialReference, RandomPowersAgreeWithTheFullBinomialSum) {
    for (const RandomRow& row : random_rows) {
        auto in = inputs(row.p, row.rho0, row.rho1, row.sides, "random");
        in.sizes = {{"participants", row.subjects}};
        const auto power = method.power(in.context(at_level(row.alpha)));
        ASSERT_TRUE(power.has_value());
        EXPECT_NEAR(*power, row.power, 1e-9)
            << where(row.subjects, row.p, row.rho0, row.rho1, row.alpha, row.sides);
    }
}

TEST(PointBiserialReference, RandomSizesAgreeWithTheScan) {
    for (const SizeRow& row : size_rows) {
        const auto in = inputs(row.p, row.rho0, row.rho1, row.sides, "random");
        const auto n = in.solve(method, row.power, at_level(row.alpha));
        ASSERT_TRUE(n.has_value()) << n.error().text();
        EXPECT_EQ(*n, row.subjects) << where(0, row.p, row.rho0, row.rho1, row.alpha, row.sides);
    }
}

}  // namespace
}  // namespace sorvelt::correlation
