/*
 * Checks the Gauss–Legendre rules against Boost's, against known integrals and against each other:
 * the generated table and the cached rules must equal what legendre_rule builds. The
 * normal-weighted tables are judged by moments of the standard normal law, with tolerances that
 * leave room for the tails cut off at ±8. The cache is process-wide, so an order requested in one
 * test stays built for later ones, and sharing is shown by equal data pointers.
 */
#include <gtest/gtest.h>

#include <boost/math/quadrature/gauss.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <numeric>
#include <thread>
#include <vector>

#include "core/base/programming_error.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"
#include "core/numeric/tables/normal_nodes.hpp"
#include "core/numeric/tables/range_nodes.hpp"

namespace sorvelt::dist {
namespace {

TEST(LegendreRule, OneAndTwoPoints) {
    const auto one = legendre_rule(1);
    ASSERT_EQ(one.size(), 1u);
    // Exact: P_1(x) = x has derivative 1, so one Newton step takes the starting value to 0, and
    // the weight is 2/(1 · 1).
    EXPECT_EQ(one[0].node, 0.0);
    EXPECT_EQ(one[0].weight, 2.0);
    const auto two = legendre_rule(2);
    ASSERT_EQ(two.size(), 2u);
    // Nodes come in decreasing order, so the positive one is first.
    EXPECT_NEAR(two[0].node, 1 / std::sqrt(3.0), 2e-16);
    EXPECT_NEAR(two[1].node, -1 / std::sqrt(3.0), 2e-16);
    EXPECT_NEAR(two[0].weight, 1.0, 3e-16);
    EXPECT_NEAR(two[1].weight, 1.0, 3e-16);
}

// Boost's rule of the same order, computed in 50 digits, as the reference;
// its abscissae are the non-negative nodes in increasing order.
template <unsigned N>
void expect_matches_boost(double weight_tolerance) {
    using Precise = boost::multiprecision::cpp_bin_float_50;
    const auto& nodes = boost::math::quadrature::gauss<Precise, N>::abscissa();
    const auto& weights = boost::math::quadrature::gauss<Precise, N>::weights();
    const auto rule = legendre_rule(N);
    ASSERT_EQ(rule.size(), N);
    double worst_node = 0, worst_weight = 0, worst_weight_absolute = 0;
    for (std::size_t i = 0; i < N; ++i) {
        // Node i (decreasing order) is ± abscissa j, counted from the centre.
        const std::size_t j = N % 2 == 0 ? (i < N / 2 ? N / 2 - 1 - i : i - N / 2) : (i <= N / 2 ? N / 2 - i : i - N / 2);
        // For N = 7, nodes 0, 3 and 6 take abscissae 3, 0 and 3 with signs +, + and −. The middle
        // node of an odd order is 0, so its sign does not matter.
        const double sign = i < N / 2 || (N % 2 == 1 && i == N / 2) ? 1.0 : -1.0;
        const double want_node = sign * static_cast<double>(nodes[j]);
        const double want_weight = static_cast<double>(weights[j]);
        worst_node = std::max(worst_node, std::fabs(rule[i].node - want_node));
        // Weights of a Gauss rule are positive, so the division is sound. Outer weights are small,
        // and a tiny absolute error there is a much larger relative one.
        worst_weight = std::max(worst_weight, std::fabs(rule[i].weight - want_weight) / want_weight);
        worst_weight_absolute = std::max(worst_weight_absolute, std::fabs(rule[i].weight - want_weight));
    }
    std::printf("[ accuracy ] legendre_rule(%u): worst node error %.3g, weight %.3g absolute, %.3g relative\n", N,
                worst_node, worst_weight_absolute, worst_weight);
    // Node and absolute weight bounds are the same for every order tested; only the relative bound
    // is set by the caller.
    EXPECT_LT(worst_node, 2e-16);
    EXPECT_LT(worst_weight_absolute, 3e-16);
    EXPECT_LT(worst_weight, weight_tolerance);
}

// The weights of the outermost nodes are evaluated at the rounded node, with
// a sensitivity of 2x/(1 − x²): about 1e-13 relative at order 64.
TEST(LegendreRule, MatchesHighPrecisionNodesAndWeights) {
    // The odd order covers the branch with a middle node.
    expect_matches_boost<7>(1e-15);
    expect_matches_boost<32>(1e-14);
    expect_matches_boost<64>(2e-13);
}

TEST(LegendreRule, NodesDecreaseAndWeightsSumToTwo) {
    const auto rule = legendre_rule(64);
    for (std::size_t i = 1; i < rule.size(); ++i) EXPECT_LT(rule[i].node, rule[i - 1].node);
    double sum = 0;
    // The weights must integrate the constant 1 over [−1, 1], which gives 2.
    for (const auto& point : rule) sum += point.weight;
    EXPECT_NEAR(sum, 2.0, 1e-14);
}

TEST(GaussLegendre64, IsTheRuleOfOrder64) {
    const auto& table = gauss_legendre_64();
    const auto rule = legendre_rule(64);
    for (std::size_t i = 0; i < 64; ++i) {
        // Equality, not closeness: a change to legendre_rule that moves a last bit also requires
        // the table to be generated again.
        EXPECT_EQ(table.nodes[i], rule[i].node);
        EXPECT_EQ(table.weights[i], rule[i].weight);
    }
    EXPECT_EQ(&gauss_legendre_64(), &table);
}

TEST(GaussLegendreRule, CachesEachOrderOnce) {
    const auto first = gauss_legendre_rule(32);
    const auto second = gauss_legendre_rule(32);
    // The same storage, not just equal values, shows that the second request was served from the
    // cache.
    EXPECT_EQ(first.data(), second.data());
    ASSERT_EQ(first.size(), 32u);
    const auto rule = legendre_rule(32);
    for (std::size_t i = 0; i < 32; ++i) EXPECT_EQ(first[i].node, rule[i].node);
    const auto single = gauss_legendre_rule(1);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].node, 0.0);
    EXPECT_EQ(single[0].weight, 2.0);
}

TEST(GaussLegendreRule, ZeroNodesStops) {
    try {
        gauss_legendre_rule(0);
        FAIL() << "no stop";
    } catch (const ProgrammingError& error) {
        EXPECT_STREQ(error.what(), "a quadrature rule needs at least one node");
    }
}

// Order 41 is requested by no other test here, so the eight threads compete for its first build.
TEST(GaussLegendreRule, ConcurrentRequestsShareOneRule) {
    std::vector<std::thread> threads;
    // Sized before the threads start, and each thread writes only its own element, so the vector
    // needs no lock.
    std::vector<const QuadraturePoint*> seen(8);
    // i is captured by value because the loop changes it while the threads run.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&seen, i] { seen[i] = gauss_legendre_rule(41).data(); });
    for (auto& thread : threads) thread.join();
    for (int i = 1; i < 8; ++i) EXPECT_EQ(seen[i], seen[0]);
}

TEST(NormalNodes, IntegrateTheStandardNormalMoments) {
    const auto& table = normal_nodes();
    double mass = 0, mean = 0, variance = 0, fourth = 0;
    for (std::size_t i = 0; i < 64; ++i) {
        const double x = table.nodes[i], w = table.weights[i];
        EXPECT_DOUBLE_EQ(x, 8 * gauss_legendre_64().nodes[i]);
        mass += w;
        mean += w * x;
        variance += w * x * x;
        fourth += w * x * x * x * x;
    }
    // The mass beyond ±8 is 1.2e-15.
    EXPECT_NEAR(mass, 1.0, 3e-15);
    // Nodes pair up as ±x with equal weights, so odd moments cancel down to rounding.
    EXPECT_NEAR(mean, 0.0, 1e-15);
    EXPECT_NEAR(variance, 1.0, 1e-13);
    // The fourth moment beyond ±8 is 5.4e-12.
    EXPECT_NEAR(fourth, 3.0, 6e-12);
}

TEST(RangeNodes, CoverBothHalvesOfTheNormalLaw) {
    const auto& table = range_nodes();
    double left = 0, right = 0, variance = 0;
    for (std::size_t i = 0; i < 128; ++i) {
        const double x = table.nodes[i];
        // The first 64 entries belong to the panel on [−8, 0], the rest to [0, 8].
        if (i < 64) {
            EXPECT_LE(x, 0);
            EXPECT_GE(x, -8);
            left += table.weights[i];
        } else {
            EXPECT_GE(x, 0);
            EXPECT_LE(x, 8);
            right += table.weights[i];
        }
        variance += table.weights[i] * x * x;
    }
    // Each half is checked by itself, because errors of opposite sign in the two panels would
    // cancel in the total.
    EXPECT_NEAR(left, 0.5, 2e-15);
    EXPECT_NEAR(right, 0.5, 2e-15);
    EXPECT_NEAR(left + right, 1.0, 3e-15);
    EXPECT_NEAR(variance, 1.0, 1e-13);
}

}  // namespace
}  // namespace sorvelt::dist
