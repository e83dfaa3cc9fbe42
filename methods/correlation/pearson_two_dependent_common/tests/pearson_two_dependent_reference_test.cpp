// Steiger's tests of two dependent correlations, with and without a variable
// in common, against independent values: the closed-form correlation of the
// two Fisher z's against a seeded simulation of R's mvtnorm::rmvnorm (n
// 1,000, 20,000 replications, ten matrices) within 0.02, and powers and sizes
// against the closed form written out in R.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "methods/correlation/pearson_two_dependent_common/pearson_two_dependent_common.hpp"
#include "methods/correlation/pearson_two_dependent_none/pearson_two_dependent_none.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::correlation {
namespace {

// A common variable when ad is not a number.
struct Simulated {
    double ab, second, ac, ad, bc, bd, c1;
};

struct ClosedForm {
    double ab, second, ac, ad, bc, bd;
    bool pooled, one_sided;
    double alpha, n, power, target;
    std::int64_t size;
};

#define STEIGER_SIMULATED
const Simulated simulated[] = {
#include "methods/correlation/pearson_two_dependent_common/tests/reference/pearson_two_dependent_reference.inc"
};
#undef STEIGER_SIMULATED

#define STEIGER_CLOSED_FORM
const ClosedForm closed_form[] = {
#include "methods/correlation/pearson_two_dependent_common/tests/reference/pearson_two_dependent_reference.inc"
};
#undef STEIGER_CLOSED_FORM

TEST(PearsonTwoDependentReference, SteigersCovarianceAgreesWithSimulation) {
    for (const Simulated& s : simulated) {
        const double c1 = std::isnan(s.ad)
                              ? pearson_two_dependent_common::steiger_c1(s.ab, s.second, s.bc)
                              : pearson_two_dependent_none::steiger_psi(s.ab, s.second,
                                                                        {s.ac, s.ad, s.bc, s.bd}) /
                                    ((1 - s.ab * s.ab) * (1 - s.second * s.second));
        EXPECT_NEAR(c1, s.c1, 0.02) << s.ab << " " << s.second << " " << s.bc;
    }
}

TEST(PearsonTwoDependentReference, PowersAndSizesAgreeWithTheClosedFormInR) {
    const PearsonTwoDependentCommon common;
    const PearsonTwoDependentNone none;
    for (const ClosedForm& c : closed_form) {
        contract_inputs::Inputs in;
        in.nums = {
            {"correlation_ab", c.ab}, {"difference", c.second - c.ab}, {"correlation_bc", c.bc}};
        const bool shared = std::isnan(c.ad);
        if (!shared) {
            in.nums["correlation_ac"] = c.ac;
            in.nums["correlation_ad"] = c.ad;
            in.nums["correlation_bd"] = c.bd;
        }
        in.choices = {{"test_type", c.pooled ? "pooled" : "unpooled"},
                      {"tails", c.one_sided ? "one_sided" : "two_sided"}};
        in.sizes = {{"participants", c.n}};
        const Method& method = shared ? static_cast<const Method&>(common) : none;
        const Analysis analysis{Frame::equality(), c.alpha, Direction::higher_better};
        EXPECT_NEAR(*method.power(in.context(analysis)), c.power, 1e-12) << c.ab << " " << c.second;
        in.sizes.clear();
        EXPECT_EQ(in.solve(method, c.target, analysis), c.size) << c.ab << " " << c.second;
    }
}

}  // namespace
}  // namespace sorvelt::correlation
