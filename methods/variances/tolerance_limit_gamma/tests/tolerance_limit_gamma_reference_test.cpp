// Probabilities, factors and sizes of the gamma tolerance limit method
// against scipy.stats.chi2 for lower and upper limits over shapes,
// proportions, margins and levels
// (reference/make_tolerance_limit_gamma_reference.py, output committed beside
// it): probabilities and factors to 1e-11, sizes to the observation; and at
// shapes down to 0.001, whose lower quantiles are no doubles, against
// mpmath (reference/make_tolerance_limit_gamma_small_shapes.py):
// probabilities to 1e-12, sizes to the observation.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "core/engine/size_objective.hpp"
#include "core/engine/size_search.hpp"
#include "methods/variances/tolerance_limit_gamma/tolerance_limit_gamma.hpp"

namespace sorvelt::variances {
namespace {

struct PowerRow {
    int lower;
    double shape, p, delta, alpha, n, below, factor;
};
struct SizeRow {
    int lower;
    double shape, p, delta, alpha, target;
    int whole;
};
#include "methods/variances/tolerance_limit_gamma/tests/reference/tolerance_limit_gamma_reference.inc"

struct SmallShapePowerRow {
    int lower;
    double shape, p, delta, alpha, n, below;
};
#include "methods/variances/tolerance_limit_gamma/tests/reference/tolerance_limit_gamma_small_shapes.inc"

const ToleranceLimitGamma method;
const IdMap<std::vector<double>> no_vectors;

template <class Row>
std::string where_of(const Row& row) {
    return "lower " + std::to_string(row.lower) + " R " + std::to_string(row.shape) + " P " +
           std::to_string(row.p) + " delta " + std::to_string(row.delta) + " alpha " +
           std::to_string(row.alpha);
}

template <class Row>
IdMap<double> nums_of(const Row& row) {
    return {{"gamma_shape", row.shape},
            {"population_coverage", row.p},
            {"coverage_margin", row.delta},
            {"alpha", row.alpha}};
}

IdMap<std::string> limit_of(int lower) {
    return {{"limit", lower == 1 ? "lower" : "upper"}};
}

TEST(ToleranceLimitGammaReference, ProbabilitiesAndFactorsAgreeWithSciPy) {
    for (const PowerRow& row : power_rows) {
        const IdMap<double> nums = nums_of(row);
        const IdMap<double> sizes{{"participants", row.n}};
        const IdMap<std::string> choices = limit_of(row.lower);
        const std::string where = where_of(row) + " n " + std::to_string(row.n);
        const auto power =
            method.power({nums, choices, no_vectors, sizes, {Frame::equality(), row.alpha, {}}});
        ASSERT_TRUE(power.has_value()) << power.error().text();
        EXPECT_NEAR(*power, row.below, 1e-11) << where;
        const IdMap<std::string> no_variants;
        const std::vector<DerivedExtra> rows =
            method.derived_extras({nums, no_vectors, Selection{no_variants, choices}}, sizes);
        ASSERT_EQ(rows.size(), 3u) << where;
        EXPECT_NEAR(rows[0].value, row.factor, 1e-11 * row.factor) << where;
    }
}

// Each row's size, found by the engine's search from the method's power.
void expect_sizes(std::span<const SizeRow> rows) {
    const SizeAxis axis = method.schema().size_axes[0];
    for (const SizeRow& row : rows) {
        const IdMap<double> nums = nums_of(row);
        const IdMap<std::string> choices = limit_of(row.lower);
        const engine::Evaluation at{method,     nums, choices,
                                    no_vectors, 1.0,  {Frame::equality(), row.alpha, {}}};
        const auto n = engine::solve_size(at, row.target, {}, axis, "sample_size");
        const std::string where = where_of(row) + " target " + std::to_string(row.target);
        ASSERT_TRUE(n.has_value()) << where << ": " << n.error().text();
        EXPECT_EQ(n->whole, row.whole) << where;
    }
}

TEST(ToleranceLimitGammaReference, SizesAgreeWithSciPy) {
    expect_sizes(size_rows);
}

// Guenther's probability at one to a thousand observations, and the size
// it gives, at shapes from 0.05 down to 0.001: the lower limit needs 3 at
// every one of them, the upper from 98 down to 52.
TEST(ToleranceLimitGammaReference, SmallShapesAgreeWithMpmath) {
    for (const SmallShapePowerRow& row : small_shape_power_rows) {
        const IdMap<double> sizes{{"participants", row.n}};
        const auto power = method.power({nums_of(row), limit_of(row.lower), no_vectors, sizes,
                                         {Frame::equality(), row.alpha, {}}});
        ASSERT_TRUE(power.has_value()) << power.error().text();
        EXPECT_NEAR(*power, row.below, 1e-12) << where_of(row) << " n " << row.n;
    }
    expect_sizes(small_shape_size_rows);
}

}  // namespace
}  // namespace sorvelt::variances
