// The test of sensitivity against R's noncentral t (pt, qt): the power at a
// size, the least whole size reaching a target through the engine, and the
// reproducibility and generalisability probabilities, over levels, unequal
// allocations and original studies of unequal groups.

#include <gtest/gtest.h>

#include <cstdint>

#include "methods/pharma/bridging_sensitivity/bridging_sensitivity.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::pharma {
namespace {

struct Case {
    double n_ot, n_oc, s_ot, s_oc, d_o, delta, alpha, ratio, n, power, target;
    std::int64_t whole;
    double reproducibility, generalisability;
};

constexpr Case cases[] = {
#include "methods/pharma/bridging_sensitivity/tests/reference/bridging_sensitivity_reference.inc"
};

TEST(BridgingSensitivityReference, AgreesWithRsNoncentralT) {
    const BridgingSensitivity method;
    ASSERT_EQ(std::size(cases), 8u);
    for (const Case& c : cases) {
        contract_inputs::Inputs in;
        in.nums = {{"original_size_treatment", c.n_ot}, {"original_size_control", c.n_oc},
                   {"original_sd_treatment", c.s_ot},   {"original_sd_control", c.s_oc},
                   {"original_difference", c.d_o},      {"sensitivity_index", c.delta},
                   {"allocation_ratio", c.ratio},       {"alpha", c.alpha}};
        const Analysis analysis{Frame::equality(), c.alpha, Direction::higher_better};
        in.sizes = {{"participants_per_arm", c.n}};
        EXPECT_NEAR(*method.power(in.context(analysis)), c.power, 1e-10) << c.d_o;
        const auto rows = method.derived_extras(in.values(), {});
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_NEAR(rows[1].value, c.reproducibility, 1e-10) << c.d_o;
        EXPECT_NEAR(rows[2].value, c.generalisability, 1e-10) << c.d_o;
        in.sizes.clear();
        EXPECT_EQ(in.solve(method, c.target, analysis).value_or(-1), c.whole) << c.d_o;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
