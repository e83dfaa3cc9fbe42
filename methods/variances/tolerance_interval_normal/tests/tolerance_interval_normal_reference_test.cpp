// Probabilities, factors and sizes of the normal tolerance interval method
// against SciPy: the one-sided limit against scipy.stats.nct (beyond the
// noncentrality where R's pt loses digits), the exact two-sided interval
// against Odeh and Owen's integral by scipy.integrate.quad and brentq, and
// Howe's relation and factor against scipy.stats.chi2
// (reference/make_tolerance_interval_normal_reference.py, output committed
// beside it): probabilities to 1e-7, factors to 1e-7 relative, sizes exact.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/engine/size_objective.hpp"
#include "core/engine/size_search.hpp"
#include "methods/variances/tolerance_interval_normal/tolerance_interval_normal.hpp"

namespace sorvelt::variances {
namespace {

struct PowerRow {
    int path;
    double p, delta, alpha, n, below, factor;
};
struct SizeRow {
    int path;
    double p, delta, alpha, target;
    int whole;
};
#include "methods/variances/tolerance_interval_normal/tests/reference/tolerance_interval_normal_reference.inc"

const ToleranceIntervalNormal method;
const IdMap<std::vector<double>> no_vectors;

// 0 one-sided, 1 exact two-sided, 2 Howe's relation.
IdMap<std::string> choices_of(int path) {
    return {{"interval", path == 0 ? "one_sided" : "two_sided"},
            {"two_sided_computation", path == 2 ? "howe_relation" : "exact"}};
}

template <class Row>
IdMap<double> nums_of(const Row& row) {
    return {{"population_coverage", row.p}, {"coverage_margin", row.delta}, {"alpha", row.alpha}};
}

TEST(ToleranceIntervalNormalReference, ProbabilitiesAndFactorsAgreeWithSciPy) {
    for (const PowerRow& row : power_rows) {
        const IdMap<double> nums = nums_of(row);
        const IdMap<double> sizes{{"participants", row.n}};
        const IdMap<std::string> choices = choices_of(row.path);
        const std::string where = "path " + std::to_string(row.path) + " P " +
                                  std::to_string(row.p) + " delta " + std::to_string(row.delta) +
                                  " alpha " + std::to_string(row.alpha) + " n " +
                                  std::to_string(row.n);
        const auto power =
            method.power({nums, choices, no_vectors, sizes, {Frame::equality(), row.alpha, {}}});
        ASSERT_TRUE(power.has_value()) << where << ": " << power.error().text();
        EXPECT_NEAR(*power, row.below, 1e-7) << where;
        const IdMap<std::string> no_variants;
        const std::vector<DerivedExtra> rows =
            method.derived_extras({nums, no_vectors, Selection{no_variants, choices}}, sizes);
        ASSERT_EQ(rows.size(), 3u) << where;
        EXPECT_EQ(rows[0].id, "tolerance_factor");
        EXPECT_NEAR(rows[0].value, row.factor, 1e-7 * row.factor) << where;
    }
}

TEST(ToleranceIntervalNormalReference, SizesAgreeWithSciPy) {
    const SizeAxis axis = method.schema().size_axes[0];
    for (const SizeRow& row : size_rows) {
        const IdMap<double> nums = nums_of(row);
        const IdMap<std::string> choices = choices_of(row.path);
        const engine::Evaluation at{method,     nums, choices,
                                    no_vectors, 1.0,  {Frame::equality(), row.alpha, {}}};
        const auto n = engine::solve_size(at, row.target, {}, axis, "sample_size");
        const std::string where = "path " + std::to_string(row.path) + " P " +
                                  std::to_string(row.p) + " delta " + std::to_string(row.delta) +
                                  " target " + std::to_string(row.target);
        ASSERT_TRUE(n.has_value()) << where << ": " << n.error().text();
        EXPECT_EQ(n->whole, row.whole) << where;
    }
}

}  // namespace
}  // namespace sorvelt::variances
