#include <gtest/gtest.h>

#include <cmath>

#include "core/numeric/dist/normal.hpp"
#include "core/numeric/sequential/seeded_root.hpp"

namespace sorvelt::sequential {
namespace {

// No slope: the second point is the step away.
double no_slope(double) {
    return 0.0;
}

// A decreasing probability minus its target, as a bound's search sees it:
// from seeds near and far, on either side of the root, the search places
// the root as Brent's stop tests ask, or gives nothing for the full search.
TEST(SeededRoot, PlacesTheRootOrGivesNothing) {
    struct Case {
        double target;
        double seed;
        bool found;
    };
    const Case cases[] = {
        {0.025, 1.959, true},   // a step off, as between nearby trial drifts
        {0.025, 1.5, true},     // well off, from below
        {0.025, 2.6, true},     // well off, from above
        {1e-6, 4.7, true},      // a small tail
        {0.025, 12.0, false},   // the seed where the tail no longer moves
        {0.025, 20.0, false},   // the seed outside the range
    };
    for (const Case& c : cases) {
        int evaluations = 0;
        auto f = [&](double z) {
            ++evaluations;
            return dist::norm_cdf(-z) - c.target;
        };
        const auto got = seeded_root(f, "bound", c.seed, 1e-3, -8.0, 12.0, no_slope);
        ASSERT_TRUE(got.has_value()) << c.seed;
        ASSERT_EQ(got->has_value(), c.found) << c.seed;
        if (!c.found) continue;
        const double root = -dist::norm_quantile(c.target);
        const double placed = std::abs(**got - root);
        EXPECT_TRUE(placed < 1e-9 || std::abs(f(**got)) < 1e-12) << c.seed << " " << placed;
        EXPECT_LE(evaluations, 12) << c.seed;
    }
}

// A flat function never changes sign: nothing, not a false root.
TEST(SeededRoot, AFlatFunctionGivesNothing) {
    const auto got = seeded_root([](double) { return -1e-4; }, "bound", 0.0, 1e-3, -8.0, 12.0, no_slope);
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->has_value());
}

// A failure of the objective ends the search unchanged.
TEST(SeededRoot, AFailureOfTheObjectiveEndsTheSearch) {
    const auto got = seeded_root([](double) { return NAN; }, "bound", 0.0, 1e-3, -8.0, 12.0, no_slope);
    ASSERT_FALSE(got.has_value());
    EXPECT_EQ(got.error().kind_name(), "no_solution");
}

}  // namespace
}  // namespace sorvelt::sequential
