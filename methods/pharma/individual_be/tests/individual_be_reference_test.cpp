// Individual bioequivalence against Hyslop, Hsuan and Holder's bound written
// out in R (qt, qchisq, uniroot): the criterion, the least whole size per
// sequence whose certified power reaches the target and the powers certified
// at it and one subject below, in both designs, reference- and
// constant-scaled, at several levels and targets, those near one half
// included, where one subject fewer meets Equation 10.18 and certifies
// nothing.

#include <gtest/gtest.h>

#include <cstdint>

#include "methods/pharma/individual_be/individual_be.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::pharma {
namespace {

struct Case {
    bool four_period;
    double delta, sd, swt, swr, theta, s0, alpha, target, gamma;
    std::int64_t whole;
    // −1 where the size certifies less than one half.
    double power, power_below;
};

constexpr Case cases[] = {
#include "methods/pharma/individual_be/tests/reference/individual_be_reference.inc"
};

TEST(IndividualBioequivalenceReference, AgreesWithTheBoundWrittenOutInR) {
    const IndividualBioequivalence method;
    ASSERT_EQ(std::size(cases), 15u);
    for (const Case& c : cases) {
        contract_inputs::Inputs in;
        in.nums = {{"mean_difference", c.delta}, {"sd_interaction", c.sd},
                   {"sd_within_test", c.swt},    {"sd_within_reference", c.swr},
                   {"theta_ibe", c.theta},       {"sigma_0", c.s0}};
        in.choices = {{"design", c.four_period ? "crossover_2x4" : "extra_reference_2x3"}};
        const Analysis analysis{Frame::equality(), c.alpha, Direction::higher_better};
        EXPECT_NEAR(individual_be::Ibe::read(in.nums, in.choices["design"])->gamma(), c.gamma,
                    1e-15);
        const auto design = method.design(in.context(analysis), c.target);
        ASSERT_TRUE(design);
        EXPECT_EQ(design->sizes.at(std::string(individual_be::size_axis)), c.whole)
            << c.delta << " " << c.swr;
        in.sizes = {{std::string(individual_be::size_axis), c.whole}};
        EXPECT_NEAR(*method.power(in.context(analysis)), c.power, 1e-8) << c.delta;
        in.sizes = {{std::string(individual_be::size_axis), c.whole - 1}};
        const auto below = method.power(in.context(analysis));
        if (c.power_below < 0) {
            EXPECT_FALSE(below) << c.delta << " " << c.target;
        } else {
            EXPECT_NEAR(*below, c.power_below, 1e-8) << c.delta;
        }
    }
}

}  // namespace
}  // namespace sorvelt::pharma
