// The simplex tableau's pivoting rule and how its loop ends: the lowest
// entering column whatever the reduced costs, ties in the ratio test broken
// towards the lower basic column, an unbounded column, and the pivot cap met
// on a Klee–Minty cube, on which Bland's rule takes exponentially many pivots.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "methods/correlation/simplex.hpp"

namespace sorvelt::correlation {
namespace {

// x0 + x1 + s_b = 1 (row 0, s_b basic) and x0 + s_a = 1 (row 1, s_a basic),
// columns x0, x1, s_a, s_b, right-hand side; reduced costs as given.
Simplex two_row_tableau(double cost_x0, double cost_x1) {
    Simplex s(2, 5);
    s.at(0, 0) = 1;
    s.at(0, 1) = 1;
    s.at(0, 3) = 1;
    s.at(0, 4) = 1;
    s.at(1, 0) = 1;
    s.at(1, 2) = 1;
    s.at(1, 4) = 1;
    s.basis = {3, 2};
    s.objective(0) = cost_x0;
    s.objective(1) = cost_x1;
    return s;
}

TEST(Simplex, TheLowestColumnEntersNotTheLargestReducedCost) {
    const Simplex s = two_row_tableau(1, 10);
    EXPECT_EQ(s.entering_column(4), 0u);
    EXPECT_EQ(s.entering_column(0), std::nullopt);
    const Simplex only_second = two_row_tableau(1e-12, 10);
    EXPECT_EQ(only_second.entering_column(4), 1u);
}

TEST(Simplex, EqualRatiosGoToTheRowOfTheLowerBasicColumn) {
    Simplex s = two_row_tableau(1, 0);
    // Both rows have the ratio 1 in column 0; row 1's basic column 2 is below
    // row 0's 3.
    EXPECT_EQ(s.leaving_row(0), 1u);
    s.basis = {2, 3};
    EXPECT_EQ(s.leaving_row(0), 0u);
    // A ratio smaller by more than the tolerance wins whatever its basis.
    s.basis = {3, 2};
    s.at(0, 4) = 0.5;
    EXPECT_EQ(s.leaving_row(0), 0u);
    // Within the tolerance counts as equal.
    s.at(0, 4) = 1 - 1e-12;
    EXPECT_EQ(s.leaving_row(0), 1u);
}

TEST(Simplex, PivotingDividesTheRowAndClearsTheColumnElsewhere) {
    Simplex s = two_row_tableau(1, 10);
    s.at(1, 0) = 2;
    s.pivot(1, 0);
    EXPECT_EQ(s.basis[1], 0u);
    EXPECT_EQ(s.at(1, 0), 1);
    EXPECT_EQ(s.at(1, 4), 0.5);
    EXPECT_EQ(s.at(0, 0), 0);
    EXPECT_EQ(s.at(0, 2), -0.5);
    EXPECT_EQ(s.objective(0), 0);
    EXPECT_EQ(s.objective(4), -0.5);

    // A not-a-number entry is eliminated rather than skipped.
    Simplex poisoned = two_row_tableau(std::numeric_limits<double>::quiet_NaN(), 10);
    poisoned.pivot(1, 0);
    EXPECT_TRUE(std::isnan(poisoned.objective(4)));
}

TEST(Simplex, TheLoopReachesTheOptimumOrSaysWhyNot) {
    Simplex s = two_row_tableau(1, 10);
    EXPECT_EQ(s.pivot_loop(4), SimplexEnd::optimal);
    // max x0 + 10 x1 is 10 at x1 = 1.
    EXPECT_EQ(-s.objective(4), 10);

    // x0 − x1 + s = 1 leaves x1 free to grow.
    Simplex open(1, 4);
    open.at(0, 0) = 1;
    open.at(0, 1) = -1;
    open.at(0, 2) = 1;
    open.at(0, 3) = 1;
    open.basis = {2};
    open.objective(1) = 1;
    EXPECT_EQ(open.pivot_loop(3), SimplexEnd::unbounded);

    // Without constraint rows nothing pivots.
    Simplex empty(0, 2);
    EXPECT_EQ(empty.pivot_loop(1), SimplexEnd::optimal);
    empty.objective(0) = 1;
    EXPECT_EQ(empty.pivot_loop(1), SimplexEnd::unbounded);
}

// max Σ 2^(n−1−j) x_j under Σ_{j<i} 2^(i−j+1) x_j + x_i ≤ 5^(i+1), the
// originals in columns 0 … n−1 before their slacks: Bland's rule visits
// 8,361 bases for n = 18 and 13,529 for n = 19.
Simplex klee_minty(int n) {
    const auto un = static_cast<std::size_t>(n);
    Simplex s(un, 2 * un + 1);
    for (int i = 0; i < n; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        for (int j = 0; j < i; ++j)
            s.at(ui, static_cast<std::size_t>(j)) = std::ldexp(1.0, i - j + 1);
        s.at(ui, ui) = 1;
        s.at(ui, un + ui) = 1;
        s.at(ui, s.rhs_column) = std::pow(5.0, i + 1);
        s.basis[ui] = un + ui;
        s.objective(ui) = std::ldexp(1.0, n - 1 - i);
    }
    return s;
}

TEST(Simplex, TheLoopStopsAtItsPivotCap) {
    Simplex within = klee_minty(18);
    EXPECT_EQ(within.pivot_loop(36), SimplexEnd::optimal);
    EXPECT_EQ(-within.objective(within.rhs_column), std::pow(5.0, 18));
    Simplex beyond = klee_minty(19);
    EXPECT_EQ(beyond.pivot_loop(38), SimplexEnd::pivot_limit);
}

}  // namespace
}  // namespace sorvelt::correlation
