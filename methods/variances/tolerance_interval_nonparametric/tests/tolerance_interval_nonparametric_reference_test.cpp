// Probabilities, blocks outside and sizes of the nonparametric tolerance
// interval method against scipy.special.betainc over coverages, margins,
// levels and sizes, the blocks found there by a full scan instead of the
// method's bisection
// (reference/make_tolerance_interval_nonparametric_reference.py, output
// committed beside it): probabilities to 1e-12, blocks and sizes exact.

#include <gtest/gtest.h>

#include <string>

#include "core/engine/size_objective.hpp"
#include "core/engine/size_search.hpp"
#include "methods/variances/tolerance_interval_nonparametric/tolerance_interval_nonparametric.hpp"

namespace sorvelt::variances {
namespace {

// `below` is the expected power, the probability that the coverage does not exceed P + δ, and `m`
// the expected number of blocks outside, 0 when no interval reaches the confidence.
struct PowerRow {
    double p, delta, alpha;
    int n;
    double below;
    int m;
};
// `whole` is the size expected for a power of at least `target`.
struct SizeRow {
    double p, delta, alpha, target;
    int whole;
};
#include "methods/variances/tolerance_interval_nonparametric/tests/reference/tolerance_interval_nonparametric_reference.inc"

const ToleranceIntervalNonparametric method;
const IdMap<std::vector<double>> no_vectors;
const IdMap<std::string> no_choices;

TEST(ToleranceIntervalNonparametricReference, ProbabilitiesAndBlocksAgreeWithSciPy) {
    for (const PowerRow& row : power_rows) {
        const IdMap<double> nums{{"population_coverage", row.p}, {"coverage_margin", row.delta}};
        const IdMap<double> sizes{{"participants", row.n}};
        // std::to_string keeps six decimals, so this label may round a row's values; it is used
        // for messages only.
        const std::string where = "P " + std::to_string(row.p) + " delta " +
                                  std::to_string(row.delta) + " alpha " +
                                  std::to_string(row.alpha) + " N " + std::to_string(row.n);
        // Alpha goes in with the analysis and is not among the numbers.
        const auto power =
            method.power({nums, no_choices, no_vectors, sizes, {Frame::equality(), row.alpha, {}}});
        ASSERT_TRUE(power.has_value()) << power.error().text();
        EXPECT_NEAR(*power, row.below, 1e-12) << where;
        // The design is also asked directly, because the power does not show which block count it
        // came from.
        const auto below =
            tolerance_nonparametric::Design{row.p, row.delta, row.alpha}.below_margin(
                static_cast<std::uint64_t>(row.n));
        // An empty result is mapped to 0 to match the table.
        EXPECT_EQ(below ? static_cast<int>(below->m) : 0, row.m) << where;
    }
}

TEST(ToleranceIntervalNonparametricReference, SizesAgreeWithSciPy) {
    const SizeAxis axis = method.schema().size_axes[0];
    for (const SizeRow& row : size_rows) {
        const IdMap<double> nums{{"population_coverage", row.p}, {"coverage_margin", row.delta}};
        const engine::Evaluation at{method,     nums, no_choices,
                                    no_vectors, 1.0,  {Frame::equality(), row.alpha, {}}};
        // The power does not rise steadily with N, so an exact match also shows that the search
        // stopped at the first size reaching the target and not at a later one.
        const auto n = engine::solve_size(at, row.target, {}, axis, "sample_size");
        const std::string where =
            "P " + std::to_string(row.p) + " delta " + std::to_string(row.delta) + " alpha " +
            std::to_string(row.alpha) + " target " + std::to_string(row.target);
        // Stops the test here, since reading `whole` from a failed result would be invalid.
        ASSERT_TRUE(n.has_value()) << where << ": " << n.error().text();
        EXPECT_EQ(n->whole, row.whole) << where;
    }
}

}  // namespace
}  // namespace sorvelt::variances
