// The quadrature nodes of the credible-interval mean's mixed approach: every
// value against R's qbeta over a Golub–Welsch rule (the table's script names
// the version), the weights summing to 1, the values increasing with the
// level, finite at n = 2 where 1 − q rounds to 0 at the top nodes, and the
// mean of q = value²/(c + value²) that Beta(α₀, (n − 1)/2) has.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "methods/phase2/credible_mean_nodes.hpp"

namespace sorvelt::credible_mean {
namespace {

struct NodeCase {
    double n, shape, rate, index, value, weight;
};
constexpr NodeCase reference[] = {
#include "methods/phase2/tests/reference/credible_mean_nodes_reference.inc"
};

TEST(CredibleMeanNodes, AgreeWithQbetaInR) {
    ASSERT_EQ(std::size(reference), 32u);
    for (const NodeCase& c : reference) {
        const auto nodes = mixed_nodes(c.n, c.shape, c.rate);
        ASSERT_EQ(nodes.size(), 96u);
        const auto& node = nodes[static_cast<std::size_t>(c.index)];
        EXPECT_NEAR(node.node, c.value, 1e-10 * c.value) << c.n << " " << c.shape << " " << c.index;
        EXPECT_NEAR(node.weight, c.weight, 1e-12 * c.weight + 1e-17) << c.n << " " << c.index;
    }
}

TEST(CredibleMeanNodes, WeightsSumToOneAndValuesRiseWithTheLevel) {
    struct Prior {
        double n, shape, rate;
    };
    for (const Prior& p : {Prior{2, 0.5, 1}, Prior{2, 1, 1}, Prior{2, 2, 0.1}, Prior{3, 0.5, 2},
                           Prior{30, 4, 10}, Prior{1000, 0.5, 1e3}}) {
        const auto nodes = mixed_nodes(p.n, p.shape, p.rate);
        ASSERT_EQ(nodes.size(), 96u);
        double total = 0;
        double mean_q = 0;
        const double c = p.n * (p.n - 1) / (2 * p.rate);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_TRUE(std::isfinite(nodes[i].node)) << p.n << " " << p.shape << " " << i;
            EXPECT_GT(nodes[i].node, 0) << p.n << " " << p.shape << " " << i;
            // The rule's nodes decrease, so the levels do too.
            if (i > 0) {
                EXPECT_LT(nodes[i].node, nodes[i - 1].node) << p.n << " " << i;
            }
            total += nodes[i].weight;
            const double v2 = nodes[i].node * nodes[i].node;
            mean_q += nodes[i].weight * v2 / (c + v2);
        }
        EXPECT_NEAR(total, 1, 1e-13) << p.n << " " << p.shape;
        EXPECT_NEAR(mean_q, p.shape / (p.shape + (p.n - 1) / 2), 1e-6) << p.n << " " << p.shape;
    }
}

TEST(CredibleMeanNodes, TheTopNodesAtTwoStayFiniteWhereOneMinusQRoundsToZero) {
    for (double shape : {0.5, 1.0, 2.0}) {
        const auto nodes = mixed_nodes(2, shape, 1);
        // The first nodes sit at levels within 1e-16 of 1: q itself is 1.
        int rounded = 0;
        for (const auto& node : nodes) {
            const double v2 = node.node * node.node;
            if (v2 / (1 + v2) == 1) ++rounded;
        }
        EXPECT_GE(rounded, 2) << shape;
        EXPECT_TRUE(std::isfinite(nodes.front().node)) << shape;
        EXPECT_GT(nodes.front().node, 1e10) << shape;
    }
}

}  // namespace
}  // namespace sorvelt::credible_mean
