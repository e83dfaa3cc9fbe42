// The Poisson regression method against SciPy (reference/make_poisson_reference.py,
// output committed beside it): powers and sizes of the three variance
// methods, the variances from the inverse of the Fisher information
// integrated by adaptive quadrature or summed over a binary covariate.

#include <gtest/gtest.h>

#include <string>

#include "core/engine/size_search.hpp"
#include "methods/regression/poisson/poisson.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::regression {
namespace {

// Both row types have to be declared before the include below, which supplies `power_rows` and
// `size_rows`.
struct PowerRow {
    const char* method;
    bool binary;
    double base_rate, beta1, exposure, prevalence, r2;
    bool one_sided;
    double alpha, n, power;
};
// `exact` is the continuous root and `whole` the number of subjects. They are compared separately,
// because a small error in the root can stay hidden behind an equal whole number.
struct SizeRow {
    const char* method;
    bool binary;
    double base_rate, beta1, exposure, prevalence, r2;
    bool one_sided;
    double alpha, target, exact;
    int whole;
};
#include "methods/regression/poisson/tests/reference/poisson_reference.inc"

const Poisson method;

// Serves both row types, since it reads only fields they share. The size is left out: the power
// test adds it, and the size test needs it absent because it is the unknown. The effect enters
// directly as a logarithm, without the conversion from a ratio.
template <class Row>
contract_inputs::Inputs inputs_of(const Row& row) {
    contract_inputs::Inputs in;
    in.nums = {{"base_rate", row.base_rate},
               {"log_rate_ratio", row.beta1},
               {"mean_exposure", row.exposure},
               {"binary_prevalence", row.prevalence},
               {"r_squared_covariates", row.r2}};
    in.choices = {{"method", row.method},
                  {"covariate", row.binary ? "binary" : "continuous_normal"},
                  {"tails", row.one_sided ? "one_sided" : "two_sided"}};
    return in;
}

// Labels a failed row by the values that tell rows apart most readily.
template <class Row>
std::string where(const Row& row) {
    return std::string(row.method) + " binary " + std::to_string(row.binary) + " base " +
           std::to_string(row.base_rate) + " beta1 " + std::to_string(row.beta1) + " one-sided " +
           std::to_string(row.one_sided);
}

TEST(PoissonReference, PowersAgreeWithSciPy) {
    for (const PowerRow& row : power_rows) {
        contract_inputs::Inputs in = inputs_of(row);
        in.sizes = {{"participants", row.n}};
        // The level travels in the Analysis and not among the inputs, so each row can bring its
        // own.
        const auto power = method.power(in.context(Analysis{Frame::equality(), row.alpha}));
        // Must come before the dereference below; a refused row ends the test and shows its
        // message.
        ASSERT_TRUE(power.has_value()) << where(row) << ": " << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-13) << where(row);
    }
}

TEST(PoissonReference, SizesAgreeWithSciPy) {
    // Held by value because `schema()` returns a temporary; a reference into its vector would
    // dangle.
    const SizeAxis axis = method.schema().size_axes.front();
    for (const SizeRow& row : size_rows) {
        const contract_inputs::Inputs in = inputs_of(row);
        const engine::Evaluation at{method,     in.nums, in.choices,
                                    in.vectors, 1.0,     Analysis{Frame::equality(), row.alpha}};
        const auto n = engine::solve_size(at, row.target, {}, axis, "sample_size");
        ASSERT_TRUE(n.has_value()) << where(row) << ": " << n.error().text();
        EXPECT_EQ(n->whole, row.whole) << where(row);
        // The tolerance is relative, as the sizes vary in scale: at 700 subjects it allows
        // 0.00007.
        EXPECT_NEAR(n->exact, row.exact, 1e-7 * row.exact) << where(row);
    }
}

}  // namespace
}  // namespace sorvelt::regression
