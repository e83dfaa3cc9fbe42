#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/base/programming_error.hpp"
#include "core/numeric/sequential/boundaries.hpp"
#include "core/numeric/sequential/recursive_integration.hpp"
#include "core/numeric/sequential/tests/reference/mvtnorm_walks.hpp"
#include "core/numeric/sequential/tests/reference/tvpack_close_looks.hpp"

namespace sorvelt::sequential {
namespace {

const double inf = std::numeric_limits<double>::infinity();

Boundaries design(std::vector<double> fractions, std::vector<double> efficacy,
                  std::optional<std::vector<double>> futility = std::nullopt,
                  bool two_sided = false, FutilityRule rule = FutilityRule::none) {
    Boundaries b;
    b.fractions = std::move(fractions);
    b.efficacy = std::move(efficacy);
    b.futility = std::move(futility);
    b.two_sided = two_sided;
    b.futility_rule = b.futility && rule == FutilityRule::none ? FutilityRule::non_binding : rule;
    return b;
}

// Every stopping probability of fixed boundaries against mvtnorm's
// multivariate normal probabilities (Miwa's algorithm), with the expected
// information fraction that follows from them. The worst difference seen is
// about 1e-10 (a two-sided design under a negative drift).
TEST(RecursiveIntegration, StoppingProbabilitiesAgreeWithMultivariateNormalProbabilities) {
    for (const reference::WalkRow& row : reference::mvtnorm_walks) {
        const Boundaries b = design(row.fractions, row.efficacy, row.futility, row.two_sided);
        const Operating got = b.operating(look_drifts(row.fractions, row.drift));
        const std::size_t looks = row.fractions.size();
        double stopped_early = 0.0;
        double expected_fraction = 0.0;
        double reject = 0.0;
        for (std::size_t k = 0; k < looks; ++k) {
            EXPECT_NEAR(got.upper[k], row.upper[k], 2e-10) << row.name << ", look " << k + 1;
            EXPECT_NEAR(got.lower[k], row.lower[k], 2e-10) << row.name << ", look " << k + 1;
            EXPECT_NEAR(got.futile[k], row.futile[k], 2e-10) << row.name << ", look " << k + 1;
            reject += row.upper[k] + row.lower[k];
            if (k + 1 < looks) {
                const double stop = row.upper[k] + row.lower[k] + row.futile[k];
                stopped_early += stop;
                expected_fraction += stop * row.fractions[k];
            }
        }
        expected_fraction += (1 - stopped_early) * row.fractions.back();
        EXPECT_NEAR(got.reject, reject, 2e-10) << row.name;
        EXPECT_NEAR(got.expected_fraction, expected_fraction, 2e-10) << row.name;
    }
}

// Two looks close together in information, 0.05 down to 2e-5 of the later
// one apart, early and late, one-sided with and without futility, two-sided,
// with a look that cannot stop: every stopping probability against exact
// trivariate normal probabilities. On a single panel of 64 nodes, looks
// 0.001 apart were 0.39 off and the probabilities summed to above 1.
TEST(RecursiveIntegration, LooksCloseTogetherAgreeWithTrivariateNormalProbabilities) {
    for (const reference::WalkRow& row : reference::close_walks) {
        const Boundaries b = design(row.fractions, row.efficacy, row.futility, row.two_sided);
        const Operating got = b.operating(look_drifts(row.fractions, row.drift));
        for (std::size_t k = 0; k < row.fractions.size(); ++k) {
            EXPECT_NEAR(got.upper[k], row.upper[k], 1e-14) << row.name << ", look " << k + 1;
            EXPECT_NEAR(got.lower[k], row.lower[k], 1e-14) << row.name << ", look " << k + 1;
            EXPECT_NEAR(got.futile[k], row.futile[k], 1e-14) << row.name << ", look " << k + 1;
        }
    }
}

// The power and the type I error walk without the futility crossings they do
// not need; each is the reject of the whole walk, digit for digit, for one-
// and two-sided designs with and without futility, at several drifts.
TEST(RecursiveIntegration, RejectAloneIsTheWholeWalksReject) {
    for (const reference::WalkRow& row : reference::mvtnorm_walks) {
        const Boundaries b = design(row.fractions, row.efficacy, row.futility, row.two_sided);
        for (const double drift : {row.drift, 0.0, -1.3, 3.7}) {
            const std::vector<double> drifts = look_drifts(row.fractions, drift);
            for (const bool futility : {true, false})
                EXPECT_EQ(walk_reject(b.look_bounds(), drifts, futility),
                          walk(b.look_bounds(), drifts, futility).reject)
                    << row.name << ", drift " << drift;
            EXPECT_EQ(b.power(drifts), b.operating(drifts).reject) << row.name;
        }
    }
}

TEST(RecursiveIntegration, SingleLooksGiveTheFixedSampleTest) {
    const Boundaries two_sided = design({1.0}, {1.959963984540054}, std::nullopt, true);
    const Operating null = two_sided.under_null();
    EXPECT_NEAR(null.upper[0], 0.025, 1e-15);
    EXPECT_NEAR(null.lower[0], 0.025, 1e-15);
    EXPECT_NEAR(null.reject, 0.05, 1e-15);
    EXPECT_EQ(null.futile[0], 0.0);
    EXPECT_EQ(null.expected_fraction, 1.0);
    EXPECT_NEAR(two_sided.nominal_alpha(0), 0.05, 1e-15);

    const Boundaries one_sided = design({1.0}, {1.6448536269514715});
    EXPECT_NEAR(one_sided.type_i_error(), 0.05, 1e-15);
    const double drift[] = {1.6448536269514715 + 0.8416212335729143};
    EXPECT_NEAR(one_sided.power(drift), 0.8, 1e-15);
}

TEST(RecursiveIntegration, ALookWithoutEfficacyBoundNeverStopsThere) {
    const Boundaries b = design({0.5, 1.0}, {inf, 1.96});
    const Operating null = b.under_null();
    EXPECT_EQ(null.upper[0], 0.0);
    EXPECT_EQ(b.nominal_alpha(0), 0.0);
    // The continuation reaches up to 8.5 standard deviations, so the second
    // look sees the whole fixed-sample level.
    EXPECT_NEAR(null.upper[1], 1 - 0.9750021048517795, 1e-12);
}

// Futility at or above the efficacy bound empties the continuation interval:
// no later look can stop, and the last look is weighted by what is left.
TEST(RecursiveIntegration, AnEmptyContinuationIntervalEndsEveryLaterLook) {
    const Boundaries b = design({0.25, 0.5, 1.0}, {2.5, 2.2, 2.0}, std::vector{2.5, 1.0, 2.0});
    const Operating null = b.under_null();
    EXPECT_EQ(null.upper[1], 0.0);
    EXPECT_EQ(null.futile[1], 0.0);
    EXPECT_EQ(null.upper[2], 0.0);
    EXPECT_EQ(null.futile[2], 0.0);
    const double first_look = null.upper[0] + null.futile[0];
    EXPECT_NEAR(first_look, 1.0, 1e-14);
    EXPECT_NEAR(null.expected_fraction, first_look * 0.25 + std::max(0.0, 1 - first_look), 1e-15);
}

TEST(RecursiveIntegration, FutilityCountsInTheTypeIErrorOnlyWhenItBinds) {
    const std::vector<double> t = {1.0 / 3, 2.0 / 3, 1.0};
    const std::vector<double> e = {3.71, 2.51, 1.99};
    const std::vector<double> f = {-0.69, 1.0, 1.99};
    const Boundaries non_binding = design(t, e, f, false, FutilityRule::non_binding);
    const Boundaries binding = design(t, e, f, false, FutilityRule::binding);
    const Boundaries without = design(t, e);

    EXPECT_EQ(non_binding.type_i_error(), without.type_i_error());
    EXPECT_LT(non_binding.under_null().reject, non_binding.type_i_error());
    EXPECT_EQ(binding.type_i_error(), binding.under_null().reject);
    EXPECT_GT(binding.under_null().futile[0], 0.2);

    // A two-sided design ignores futility bounds in every probability.
    const Boundaries two_sided_with = design(t, e, f, true, FutilityRule::binding);
    const Boundaries two_sided_without = design(t, e, std::nullopt, true);
    const std::vector<double> drifts = look_drifts(t, 2.0);
    EXPECT_EQ(two_sided_with.operating(drifts).upper, two_sided_without.operating(drifts).upper);
    EXPECT_EQ(two_sided_with.operating(drifts).lower, two_sided_without.operating(drifts).lower);
    EXPECT_EQ(two_sided_with.type_i_error(), two_sided_without.type_i_error());
}

TEST(RecursiveIntegration, NominalLevels) {
    const Boundaries b = design({0.5, 1.0}, {2.5, 1.96}, std::vector{-inf, 1.96});
    EXPECT_NEAR(b.nominal_alpha(0), 0.0062096653257761, 1e-15);
    EXPECT_EQ(b.nominal_futility_p(0), std::nullopt);
    ASSERT_TRUE(b.nominal_futility_p(1).has_value());
    EXPECT_NEAR(*b.nominal_futility_p(1), 0.024997895148220435, 1e-15);
    EXPECT_EQ(design({1.0}, {1.96}).nominal_futility_p(0), std::nullopt);
    EXPECT_NEAR(design({1.0}, {1.96}, std::nullopt, true).nominal_alpha(0), 0.04999579029644087,
                1e-15);
}

TEST(RecursiveIntegration, OutOfRangeLooksAndShortDriftsAreProgrammingErrors) {
    const Boundaries b = design({0.5, 1.0}, {2.5, 1.96});
    EXPECT_THROW(b.nominal_alpha(2), ProgrammingError);
    EXPECT_THROW(b.nominal_futility_p(2), ProgrammingError);
    const double one[] = {1.0};
    EXPECT_THROW(b.power(one), ProgrammingError);
    EXPECT_THROW(b.operating(one), ProgrammingError);
    try {
        b.nominal_alpha(5);
    } catch (const ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "Boundaries::nominal_alpha requires a look index below 2, got 5");
    }
    // Extra drifts are ignored.
    const double three[] = {0.0, 0.0, 99.0};
    EXPECT_EQ(b.power(three), b.type_i_error());
}

TEST(RecursiveIntegration, LayersAndCrossingsAtTheirLimits) {
    // An empty interval gives an empty layer, which carries no probability on.
    const Layer empty = layer(nullptr, 0.0, 1.0, 0.0, 1.0, inf, 1.0, 1.0);
    EXPECT_EQ(empty.size(), 0u);
    const Crossing none = cross(&empty, 0.0, 0.0, 1.0, -1.0, 1.0);
    EXPECT_EQ(none.below, 0.0);
    EXPECT_EQ(none.above, 0.0);
    const Layer from_empty = layer(&empty, 0.0, 1.0, 0.0, 1.0, inf, -1.0, 1.0);
    ASSERT_EQ(from_empty.size(), Layer::grid);
    for (const double m : from_empty.mass)
        EXPECT_EQ(m, 0.0);

    // Infinite limits: the layer spans the mean ± 8.5 spreads and holds the
    // whole mass; a crossing with infinite limits is 0 on both sides.
    const Layer whole = layer(nullptr, 1.0, 0.5, 1.0, 0.5, inf, -inf, inf);
    double mass = 0.0;
    for (const double m : whole.mass)
        mass += m;
    EXPECT_NEAR(mass, 1.0, 1e-14);
    EXPECT_GT(whole.nodes.front(), whole.nodes.back());
    EXPECT_NEAR(whole.nodes.front() + whole.nodes.back(), 2.0, 1e-14);
    EXPECT_GT(whole.nodes.front(), 1.0 + 8.5 * 0.5 - 0.01);
    const Crossing open = cross(&whole, 1.0, 0.0, 0.5, -inf, inf);
    EXPECT_EQ(open.below, 0.0);
    EXPECT_EQ(open.above, 0.0);
}

// The density that gives a bound's search its Newton step is the rate at
// which the probability below a limit grows: against a central difference of
// cross at the first look and past two truncating looks, under a drift.
TEST(RecursiveIntegration, DensityIsTheSlopeOfTheProbabilityBelow) {
    const Layer first =
        layer(nullptr, 0.4, std::sqrt(0.3), 0.4, std::sqrt(0.3), std::sqrt(0.3), -0.2, 1.6);
    const Layer second =
        layer(&first, 0.8, std::sqrt(0.6), 0.4, std::sqrt(0.3), std::sqrt(0.4), 0.1, 1.9);
    struct Case {
        const Layer* previous;
        double mean;
        double step_mean;
        double step_sd;
    };
    const Case cases[] = {{nullptr, 0.4, 0.4, std::sqrt(0.3)},
                          {&first, 0.8, 0.4, std::sqrt(0.3)},
                          {&second, 1.2, 0.4, std::sqrt(0.4)}};
    for (const Case& c : cases) {
        for (const double limit : {-0.5, 0.3, 1.1, 2.4}) {
            const double h = 1e-5;
            const double slope =
                (cross(c.previous, c.mean, c.step_mean, c.step_sd, limit + h, inf).below -
                 cross(c.previous, c.mean, c.step_mean, c.step_sd, limit - h, inf).below) /
                (2 * h);
            EXPECT_NEAR(density_at(c.previous, c.mean, c.step_mean, c.step_sd, limit), slope,
                        1e-8)
                << c.mean << " " << limit;
        }
    }
}

}  // namespace
}  // namespace sorvelt::sequential
