// The logistic regression method against SciPy (reference/make_logistic_reference.py,
// output committed beside it): the information of a normal covariate from
// adaptive quadrature over the whole line and of a binary one by inverting
// its matrix, Demidenko's and Hsieh's powers, and the sizes they give.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/engine/size_search.hpp"
#include "methods/regression/logistic/logistic.hpp"
#include "methods/regression/logistic/logistic_information.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::regression {
namespace {

// Inputs of one information call, followed by the two reference results. The row types stand
// before the include because the tables in it are built from them.
struct InformationRow {
    bool binary;
    double beta0, beta1, prevalence, slope_variance, mean_probability;
};
// One power with its inputs; n is a double, since the power takes the size unrounded.
struct PowerRow {
    const char* method;
    bool binary;
    double p1, beta1, prevalence, r2;
    bool one_sided;
    double alpha, n, power;
};
// One solved size: exact is the size as a real number at which the target power is met, whole the
// number of subjects reported for it.
struct SizeRow {
    const char* method;
    bool binary;
    double p1, beta1, prevalence, r2;
    bool one_sided;
    double alpha, target, exact;
    int whole;
};
#include "methods/regression/logistic/tests/reference/logistic_reference.inc"

const Logistic method;

// Builds the inputs without any size. The size test needs it that way, since the size is its
// unknown; the power test adds one itself.
contract_inputs::Inputs inputs_of(const char* m, bool binary, double p1, double beta1,
                                  double prevalence, double r2, bool one_sided) {
    contract_inputs::Inputs in;
    in.nums = {{"event_probability_null", p1},
               {"log_odds_ratio", beta1},
               {"binary_prevalence", prevalence},
               {"r_squared_covariates", r2}};
    in.choices = {{"method", m},
                  {"covariate", binary ? "binary" : "continuous_normal"},
                  {"tails", one_sided ? "one_sided" : "two_sided"}};
    return in;
}

TEST(LogisticReference, InformationAgreesWithQuadrature) {
    for (const InformationRow& row : information_rows) {
        const logistic::Information info =
            logistic::information(row.binary, row.beta0, row.beta1, row.prevalence);
        const std::string where = std::to_string(row.binary) + " " + std::to_string(row.beta0) +
                                  " " + std::to_string(row.beta1);
        // The variance is compared relative to its own magnitude, because it grows without limit
        // as the event probability nears 0 or 1. The mean probability stays between 0 and 1 and is
        // compared absolutely.
        EXPECT_NEAR(info.slope_variance, row.slope_variance, 2e-13 * row.slope_variance) << where;
        EXPECT_NEAR(info.mean_probability, row.mean_probability, 1e-14) << where;
    }
}

TEST(LogisticReference, PowersAgreeWithSciPy) {
    for (const PowerRow& row : power_rows) {
        contract_inputs::Inputs in = inputs_of(row.method, row.binary, row.p1, row.beta1,
                                               row.prevalence, row.r2, row.one_sided);
        in.sizes = {{"participants", row.n}};
        const auto power = method.power(in.context(Analysis{Frame::equality(), row.alpha}));
        // A refused row ends the test here, because the line below reads the value and there would
        // be none.
        ASSERT_TRUE(power.has_value()) << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-12)
            << row.method << " " << row.binary << " p1 " << row.p1 << " beta1 " << row.beta1
            << " one-sided " << row.one_sided;
    }
}

TEST(LogisticReference, SizesAgreeWithSciPy) {
    // Taken from the schema rather than built here, so the search runs under the method's own
    // least size of two.
    const SizeAxis axis = method.schema().size_axes.front();
    for (const SizeRow& row : size_rows) {
        const contract_inputs::Inputs in = inputs_of(row.method, row.binary, row.p1, row.beta1,
                                                     row.prevalence, row.r2, row.one_sided);
        const engine::Evaluation at{method,     in.nums, in.choices,
                                    in.vectors, 1.0,     Analysis{Frame::equality(), row.alpha}};
        // The search calls the method's power at trial sizes, so this checks the power and the
        // search together.
        const auto n = engine::solve_size(at, row.target, {}, axis, "sample_size");
        const std::string where = std::string(row.method) + " " + std::to_string(row.binary) +
                                  " p1 " + std::to_string(row.p1) + " beta1 " +
                                  std::to_string(row.beta1) + " target " +
                                  std::to_string(row.target);
        ASSERT_TRUE(n.has_value()) << where << ": " << n.error().text();
        // The whole size must match to the subject, while the unrounded one has a relative
        // tolerance of 1e-7. A mismatch in whole alone points to the rounding.
        EXPECT_EQ(n->whole, row.whole) << where;
        EXPECT_NEAR(n->exact, row.exact, 1e-7 * row.exact) << where;
    }
}

}  // namespace
}  // namespace sorvelt::regression
