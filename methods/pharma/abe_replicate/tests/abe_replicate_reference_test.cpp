// Average bioequivalence in the five replicate designs against independent
// values: the exact power of the two one-sided t tests as an integral over
// the chi-square law of the residual variance (scipy.integrate.quad) and Chen,
// Ruda and Li's central-t power from scipy.stats.t, both within 1e-12 (the
// largest difference measured is 4.3e-14), with the least whole size per
// sequence from 1 (the axis's smallest) up, under the limits ±ln 1.25 and
// ±0.2.

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "methods/pharma/abe_replicate/abe_replicate.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::pharma {
namespace {

struct Case {
    std::string_view design, route;
    double log_ratio, sd_log, sd_interaction, margin, alpha, n, power, target;
    std::int64_t whole;
};

constexpr Case cases[] = {
#include "methods/pharma/abe_replicate/tests/reference/abe_replicate_reference.inc"
};

TEST(AbeReplicateReference, AgreesWithTheChiSquareIntegralAndTheCentralTLaw) {
    const AbeReplicate method;
    ASSERT_GE(std::size(cases), 280u);
    for (const Case& c : cases) {
        contract_inputs::Inputs in;
        in.nums = {
            {"log_ratio", c.log_ratio}, {"sd_log", c.sd_log}, {"sd_interaction", c.sd_interaction}};
        in.choices = {{"design", std::string(c.design)},
                      {"power_computed_by", std::string(c.route)}};
        in.sizes = {{"participants_per_sequence", c.n}};
        const Analysis analysis{Frame::equivalence(c.margin), c.alpha, Direction::higher_better};
        const auto power = method.power(in.context(analysis));
        ASSERT_TRUE(power) << c.design;
        EXPECT_NEAR(*power, c.power, 1e-12)
            << c.design << " " << c.route << " " << c.log_ratio << " " << c.sd_log << " " << c.n;
        in.sizes = {{"participants_per_sequence", 2}};
        EXPECT_EQ(in.solve(method, c.target, analysis).value_or(-1), c.whole)
            << c.design << " " << c.route << " " << c.log_ratio << " " << c.sd_log;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
