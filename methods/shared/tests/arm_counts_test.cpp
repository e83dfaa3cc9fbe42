// The whole arm counts of a two-arm design sized on its control arm.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "methods/shared/arm_counts.hpp"

namespace sorvelt::arm_counts {
namespace {

TEST(ArmCounts, RowsStateTheOtherArmOnlyForUnequalArmsAndNothingThatOverflows) {
    struct Case {
        double n;
        double r;
        std::vector<double> values;  // the rows' values, in order
    };
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases = {
        {50, 1, {100}},       {50, 1 + 1e-13, {100}},           {50, 1.1, {55, 105}},
        {49.5, 2, {99, 149}}, {50, 1e300, {5e301, 5e301 + 50}}, {50, 7.9e307, {}},
        {50, inf, {}},
    };
    for (const Case& c : cases) {
        int labels_rendered = 0;
        const auto treatment_label = [&] {
            ++labels_rendered;
            return std::string("Treatment");
        };
        const auto rows =
            arm_counts::rows(c.n, c.r, "participants_treatment", treatment_label, "Total");
        // The treatment arm's label is rendered for its row alone.
        EXPECT_EQ(labels_rendered, rows.size() == 2 ? 1 : 0) << c.n << " " << c.r;
        ASSERT_EQ(rows.size(), c.values.size()) << c.n << " " << c.r;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].value, c.values[i]) << c.n << " " << c.r;
            EXPECT_TRUE(std::isfinite(rows[i].value));
        }
        if (!rows.empty()) {
            EXPECT_EQ(rows.back().id, "participants_total");
        }
    }
}

}  // namespace
}  // namespace sorvelt::arm_counts
