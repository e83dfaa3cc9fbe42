// The kappa method against independent values (reference/
// make_kappa_method_reference.py, output committed beside it): Flack et
// al.'s powers with both largest standard errors from SciPy's linprog, one-
// and two-sided, and the sizes for a power by the engine's search, each the
// least whole number of subjects SciPy finds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods/correlation/kappa/kappa.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::correlation {
namespace {

struct PowerRow {
    std::vector<double> frequencies;
    double k0, k1, n, alpha;
    int sides;
    double power;
};
struct SizeRow {
    std::vector<double> frequencies;
    double k0, k1, alpha;
    int sides;
    double power;
    int n;
};
#include "methods/correlation/kappa/tests/reference/kappa_method_reference.inc"

const Kappa method;

contract_inputs::Inputs inputs(const std::vector<double>& p, double k0, double k1, int sides) {
    contract_inputs::Inputs in;
    in.nums = {{"kappa_null", k0}, {"difference", k1 - k0}};
    in.vectors = {{"category_frequencies", p}};
    in.choices = {{"tails", sides == 2 ? "two_sided" : "one_sided"}};
    return in;
}

Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

std::string where(const std::vector<double>& p, double k0, double k1, double alpha, int sides) {
    return std::to_string(p.size()) + " categories, k0 " + std::to_string(k0) + " k1 " +
           std::to_string(k1) + " alpha " + std::to_string(alpha) + " sides " +
           std::to_string(sides);
}

TEST(KappaReference, PowersAgreeWithSciPy) {
    for (const PowerRow& row : power_rows) {
        auto in = inputs(row.frequencies, row.k0, row.k1, row.sides);
        in.sizes = {{"participants", row.n}};
        const auto power = method.power(in.context(at_level(row.alpha)));
        const std::string text = where(row.frequencies, row.k0, row.k1, row.alpha, row.sides) +
                                 " n " + std::to_string(row.n);
        ASSERT_TRUE(power.has_value()) << text;
        EXPECT_NEAR(*power, row.power, 1e-12) << text;
    }
}

TEST(KappaReference, SizesAgreeWithSciPy) {
    for (const SizeRow& row : size_rows) {
        const auto in = inputs(row.frequencies, row.k0, row.k1, row.sides);
        const auto n = in.solve(method, row.power, at_level(row.alpha));
        ASSERT_TRUE(n.has_value()) << n.error().text();
        EXPECT_EQ(*n, row.n) << where(row.frequencies, row.k0, row.k1, row.alpha, row.sides)
                             << " power " << row.power;
    }
}

}  // namespace
}  // namespace sorvelt::correlation
