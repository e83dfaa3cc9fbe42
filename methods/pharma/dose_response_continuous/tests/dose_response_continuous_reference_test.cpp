// The continuous dose-response contrast against independent normal-test
// powers and sizes: R's pwr.norm.test at d = δ/(σ√H) for any number of
// groups and shares, and statsmodels' NormalIndPower for two groups with a
// ratio.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "methods/pharma/dose_response_continuous/dose_response_continuous.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::pharma {
namespace {

// Checks the method against tables computed by other software, included as initialiser lists. Each
// case is tested in two directions: the power at a given size of group 1, and the whole size
// solved for a target power. The design and at_level helpers turn a row into inputs and an
// analysis, and the stateless method object is shared by both tests.
const DoseResponseContinuous method;

// Leaves the size unset: the callers add n1 for the power check, and solve is asked for the size
// itself.
contract_inputs::Inputs design(std::vector<double> coefficients, std::vector<double> shares,
                               double delta, double sd, bool one_sided) {
    contract_inputs::Inputs in;
    in.nums = {{"contrast_value", delta}, {"sd", sd}};
    in.vectors = {{"contrast_coefficients", std::move(coefficients)},
                  {"group_share", std::move(shares)}};
    in.choices = {{"tails", one_sided ? "one_sided" : "two_sided"}};
    return in;
}

Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// The included rows fill these fields by position, so the order here must match the file. n1 goes
// with power, while target goes with whole.
struct Contrast {
    std::vector<double> coefficients, shares;
    double delta, sd, alpha;
    bool one_sided;
    double n1, power, target;
    std::int64_t whole;
};

const std::vector<Contrast> pwr_cases = {
#include "methods/pharma/dose_response_continuous/tests/reference/dose_response_continuous_reference.inc"
};

TEST(DoseResponseContinuousReference, AgreesWithPwrNormTestAtAnyNumberOfGroups) {
    // Stops the test when the table has been cut short, since a loop over few or no rows would
    // pass without checking much.
    ASSERT_GE(pwr_cases.size(), 150u);
    for (const Contrast& c : pwr_cases) {
        contract_inputs::Inputs in = design(c.coefficients, c.shares, c.delta, c.sd, c.one_sided);
        in.sizes = {{"participants_reference", c.n1}};
        const auto power = method.power(in.context(at_level(c.alpha)));
        ASSERT_TRUE(power);
        EXPECT_NEAR(*power, c.power, 1e-12) << c.n1 << " " << c.delta;
        // A refusal becomes -1, which cannot equal a valid size, so it shows up as a mismatch.
        EXPECT_EQ(in.solve(method, c.target, at_level(c.alpha)).value_or(-1), c.whole)
            << c.n1 << " " << c.delta;
    }
}

// The ratio is the size of group 2 over that of group 1. With coefficients -1 and 1, H is 1 +
// 1/ratio: a ratio of 2 gives 1.5.
struct TwoGroups {
    double delta, sd, ratio, alpha;
    bool one_sided;
    double n1, power, target;
    std::int64_t whole;
};

// These rows hold plain numbers and can be constexpr; the rows of pwr_cases own vectors and
// cannot.
constexpr TwoGroups statsmodels_cases[] = {
#include "methods/pharma/dose_response_continuous/tests/reference/dose_response_two_groups_reference.inc"
};

TEST(DoseResponseContinuousReference, AgreesWithNormalIndPowerForTwoGroupsWithARatio) {
    ASSERT_GE(std::size(statsmodels_cases), 90u);
    for (const TwoGroups& c : statsmodels_cases) {
        // Group 1 keeps share 1, so n1 and whole are sizes of group 1 and not totals.
        contract_inputs::Inputs in = design({-1, 1}, {1, c.ratio}, c.delta, c.sd, c.one_sided);
        in.sizes = {{"participants_reference", c.n1}};
        const auto power = method.power(in.context(at_level(c.alpha)));
        ASSERT_TRUE(power);
        EXPECT_NEAR(*power, c.power, 1e-12) << c.n1 << " " << c.ratio;
        EXPECT_EQ(in.solve(method, c.target, at_level(c.alpha)).value_or(-1), c.whole)
            << c.n1 << " " << c.ratio;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
