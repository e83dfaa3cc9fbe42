// The crossover QT/QTc design against R's pnorm and qnorm: the two-sided z
// power at se = σ√(γ + f/n), the ceiling at σ√γ, and the least whole size per
// sequence, or no solution when the ceiling is below the target.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "methods/pharma/qt_crossover/qt_crossover.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::pharma {
namespace {

struct Case {
    double delta;
    std::int64_t k;
    double rho, gamma, alpha, n, power, ceiling, target;
    std::int64_t whole;
};

constexpr Case cases[] = {
#include "methods/pharma/qt_crossover/tests/reference/qt_crossover_reference.inc"
};

TEST(QtCrossoverReference, AgreesWithTheNormalLawAndItsCeiling) {
    const QtCrossover method;
    ASSERT_GE(std::size(cases), 200u);
    for (const Case& c : cases) {
        contract_inputs::Inputs in;
        in.nums = {{"difference", c.delta},
                   {"sd_recording", 1},
                   {"replicates", static_cast<double>(c.k)},
                   {"replicate_correlation", c.rho},
                   {"period_variance_ratio", c.gamma}};
        in.sizes = {{"participants_per_sequence", c.n}};
        const Analysis analysis{Frame::equality(), c.alpha, Direction::higher_better};
        const auto power = method.power(in.context(analysis));
        ASSERT_TRUE(power);
        EXPECT_NEAR(*power, c.power, 1e-13) << c.delta << " " << c.k << " " << c.gamma;
        const auto note = method.power_ceiling(in.context(analysis), "participants_per_sequence");
        EXPECT_EQ(note.has_value(), c.gamma > 0);
        if (note) {
            EXPECT_NEAR(note->value, c.ceiling, 1e-13);
        }
        const auto solved = in.solve(method, c.target, analysis);
        if (c.whole == 0) {
            ASSERT_FALSE(solved) << c.delta << " " << c.gamma;
            EXPECT_EQ(solved.error().kind_name(), "no_solution");
        } else {
            EXPECT_EQ(solved.value_or(-1), c.whole)
                << c.delta << " " << c.k << " " << c.rho << " " << c.gamma;
        }
    }
}

}  // namespace
}  // namespace sorvelt::pharma
