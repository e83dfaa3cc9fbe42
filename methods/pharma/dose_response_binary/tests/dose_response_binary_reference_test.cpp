// The binary dose-response contrast of two equal groups against R's
// power.prop.test(strict = TRUE): the powers at a size and the least whole
// sizes reaching a target.

#include <gtest/gtest.h>

#include <cstdint>

#include "methods/pharma/dose_response_binary/dose_response_binary.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::pharma {
namespace {

// The cases are filled by position from the included table, so the order of these fields must
// match its columns. The power belongs to the size n1, whereas whole is the least whole size
// reaching target; the two checks are independent.
struct TwoRates {
    double p1, p2, alpha;
    bool one_sided;
    double n1, power, target;
    std::int64_t whole;
};

constexpr TwoRates cases[] = {
#include "methods/pharma/dose_response_binary/tests/reference/dose_response_binary_reference.inc"
};

TEST(DoseResponseBinaryReference, AgreesWithPowerPropTestForTwoGroups) {
    const DoseResponseBinary method;
    // Guards against a shortened table, which would otherwise let the loop pass on few cases.
    ASSERT_GE(std::size(cases), 48u);
    for (const TwoRates& c : cases) {
        contract_inputs::Inputs in;
        // With coefficients -1, 1 and equal groups the contrast becomes p2 − p1, V₀ = 2p̄(1 − p̄)
        // and V₁ = p1(1 − p1) + p2(1 − p2), the variances of power.prop.test. Its strict option
        // also counts rejections in the opposite tail of a two-sided test.
        in.vectors = {{"contrast_coefficients", {-1, 1}},
                      {"response_rate", {c.p1, c.p2}},
                      {"group_share", {1, 1}}};
        in.choices = {{"tails", c.one_sided ? "one_sided" : "two_sided"}};
        in.sizes = {{"participants_reference", c.n1}};
        const Analysis analysis{Frame::equality(), c.alpha, Direction::higher_better};
        const auto power = method.power(in.context(analysis));
        ASSERT_TRUE(power);
        EXPECT_NEAR(*power, c.power, 1e-12) << c.p1 << " " << c.p2 << " " << c.n1;
        // A refusal turns into -1, which is no valid size and so shows up as a mismatch.
        EXPECT_EQ(in.solve(method, c.target, analysis).value_or(-1), c.whole)
            << c.p1 << " " << c.p2 << " " << c.target;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
