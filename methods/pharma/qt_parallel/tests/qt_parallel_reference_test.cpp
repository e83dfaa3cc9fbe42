// The parallel QT/QTc design against R: pwr.norm.test at d = δ/√(2f) for
// equal groups and the two-sided z power from pnorm and qnorm for a treated
// group r times the control, with the least whole size per group.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "methods/pharma/qt_parallel/qt_parallel.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::pharma {
namespace {

struct Case {
    double delta;
    std::int64_t k;
    double rho, r, alpha, n, power, target;
    std::int64_t whole;
};

constexpr Case cases[] = {
#include "methods/pharma/qt_parallel/tests/reference/qt_parallel_reference.inc"
};

TEST(QtParallelReference, AgreesWithPwrNormTestAndTheNormalLaw) {
    const QtParallel method;
    ASSERT_GE(std::size(cases), 190u);
    for (const Case& c : cases) {
        contract_inputs::Inputs in;
        in.nums = {{"difference", c.delta},
                   {"sd_recording", 1},
                   {"replicates", static_cast<double>(c.k)},
                   {"replicate_correlation", c.rho},
                   {"allocation_ratio", c.r}};
        in.sizes = {{"participants_per_arm", c.n}};
        const Analysis analysis{Frame::equality(), c.alpha, Direction::higher_better};
        const auto power = method.power(in.context(analysis));
        ASSERT_TRUE(power);
        EXPECT_NEAR(*power, c.power, 1e-13) << c.delta << " " << c.k << " " << c.rho;
        EXPECT_EQ(in.solve(method, c.target, analysis).value_or(-1), c.whole)
            << c.delta << " " << c.k << " " << c.rho << " " << c.r;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
