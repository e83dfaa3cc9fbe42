// The bridging study for means against R's pnorm, qnorm and uniroot, through
// the method and the engine's size search: the framework's reference designs
// (both hypotheses, θ away from zero, unequal allocation, margins from
// fractions and differences) with the variances entered as SDs.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "methods/pharma/bridging_means/bridging_means.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::pharma {
namespace {

struct Design {
    bool equivalence;
    double n_ot, n_oc, v_ot, v_oc, v_bt, v_bc, ratio, theta, margin, alpha, n, power, target;
    std::int64_t whole;
};

constexpr Design designs[] = {
#include "methods/pharma/tests/reference/bridging_reference.inc"
};

TEST(BridgingMeansReference, AgreesWithRThroughTheEngine) {
    const BridgingMeans method;
    ASSERT_GE(std::size(designs), 72u);
    for (const Design& d : designs) {
        contract_inputs::Inputs in;
        in.nums = {{"original_size_treatment", d.n_ot},
                   {"original_size_control", d.n_oc},
                   {"original_sd_treatment", std::sqrt(d.v_ot)},
                   {"original_sd_control", std::sqrt(d.v_oc)},
                   {"bridging_sd_treatment", std::sqrt(d.v_bt)},
                   {"bridging_sd_control", std::sqrt(d.v_bc)},
                   {"allocation_ratio", d.ratio},
                   {"effect_difference", d.theta},
                   {"margin_difference", d.margin}};
        in.choices = {{"hypothesis", d.equivalence ? "equivalence" : "non_inferiority"}};
        const Analysis analysis{Frame::equality(), d.alpha, Direction::higher_better};
        in.sizes = {{"participants_per_arm", d.n}};
        EXPECT_NEAR(*method.power(in.context(analysis)), d.power, 1e-12)
            << d.theta << " " << d.margin;
        if (d.whole == 0) continue;
        in.sizes.clear();
        EXPECT_EQ(in.solve(method, d.target, analysis).value_or(-1), d.whole)
            << d.theta << " " << d.margin;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
