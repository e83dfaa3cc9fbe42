// In vitro bioequivalence against the bound written out in R (qnorm,
// qchisq, uniroot): the criterion, the design Ruda's procedure finds when it
// steps the canisters or the replicates up one at a time, and the power
// certified there, over both procedures, minima and maxima of canisters,
// reference- and constant-scaled criteria, levels and targets, those near
// one half included, where a design meeting Equation 10.23 certifies
// nothing and the procedure goes on past it.

#include <gtest/gtest.h>

#include <cstdint>

#include "methods/pharma/in_vitro_be/in_vitro_be.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::pharma {
namespace {

struct Case {
    double sbt, sbr, swt, swr, delta, theta, s0, alpha, target;
    std::int64_t minimum, most;
    bool more_replicates;
    double zeta;
    std::int64_t canisters, replicates;
    double power;
};

constexpr Case cases[] = {
#include "methods/pharma/in_vitro_be/tests/reference/in_vitro_be_reference.inc"
};

TEST(InVitroBioequivalenceReference, AgreesWithTheProcedureWrittenOutInR) {
    const InVitroBioequivalence method;
    ASSERT_EQ(std::size(cases), 12u);
    for (const Case& c : cases) {
        contract_inputs::Inputs in;
        in.nums = {{"mean_difference", c.delta},
                   {"sd_between_test", c.sbt},
                   {"sd_between_reference", c.sbr},
                   {"sd_within_test", c.swt},
                   {"sd_within_reference", c.swr},
                   {"theta_be", c.theta},
                   {"sigma_0", c.s0},
                   {"minimum_canisters", static_cast<double>(c.minimum)}};
        if (c.most > 0) in.nums["maximum_canisters"] = static_cast<double>(c.most);
        in.choices = {{"procedure", c.more_replicates ? "more_replicates" : "more_canisters"}};
        EXPECT_NEAR(in_vitro_be::InVitro::read(in.nums)->zeta(), c.zeta, 1e-15);
        const Analysis analysis{Frame::equality(), c.alpha, Direction::higher_better};
        const auto design = method.design(in.context(analysis), c.target);
        ASSERT_TRUE(design) << c.delta;
        EXPECT_EQ(design->sizes.at(std::string(in_vitro_be::canisters_axis)), c.canisters)
            << c.delta;
        EXPECT_EQ(design->sizes.at(std::string(in_vitro_be::replicates_axis)), c.replicates)
            << c.delta;
        in.sizes = design->sizes;
        EXPECT_NEAR(*method.power(in.context(analysis)), c.power, 1e-8) << c.delta;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
