// The Tier 1 biosimilar power and size against an independent integral of the
// two one-sided t tests over the chi-square law of the pooled variance
// (scipy.integrate.quad), for equal and unequal lots, differences of either
// sign, and both levels in use: powers within 1e-12 (the largest difference
// measured is 4.4e-15), sizes exactly.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "methods/pharma/biosimilar_analytical/biosimilar_analytical.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::pharma {
namespace {

struct Case {
    double d, eac, sd, k, alpha, n, power, target;
    std::int64_t whole;
};

constexpr Case cases[] = {
#include "methods/pharma/biosimilar_analytical/tests/reference/biosimilar_analytical_reference.inc"
};

TEST(BiosimilarAnalyticalReference, AgreesWithTheChiSquareIntegralOfTheTwoOneSidedTests) {
    const BiosimilarAnalytical method;
    ASSERT_GE(std::size(cases), 150u);
    for (const Case& c : cases) {
        contract_inputs::Inputs in;
        in.nums = {{"difference", c.d},
                   {"eac", c.eac},
                   {"sd_reference", c.sd},
                   {"reference_lots_per_test_lot", c.k}};
        in.sizes = {{"test_lots", c.n}};
        const Analysis analysis{Frame::equality(), c.alpha, Direction::higher_better};
        const auto power = method.power(in.context(analysis));
        ASSERT_TRUE(power);
        EXPECT_NEAR(*power, c.power, 1e-12) << c.d << " " << c.eac << " " << c.k << " " << c.n;
        in.sizes = {{"test_lots", 2}};
        EXPECT_EQ(in.solve(method, c.target, analysis).value_or(-1), c.whole)
            << c.d << " " << c.eac << " " << c.k << " " << c.alpha;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
