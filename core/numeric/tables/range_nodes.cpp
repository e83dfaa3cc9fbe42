// Normal-weighted two-panel 128-point Gauss–Legendre nodes on [−8, 0] and [0, 8], built once on first use.
#include "core/numeric/tables/range_nodes.hpp"

#include "core/numeric/tables/gauss_legendre.hpp"
#include "core/numeric/tables/normal_nodes.hpp"

namespace sorvelt::dist {

namespace {

NodeTable<128> build_range_nodes() {
    const auto& rule = gauss_legendre_64();
    NodeTable<128> table{};
    for (std::size_t i = 0; i < 64; ++i) {
        // Each panel has half-width 4, also the factor in the weights: t = −1 and 1 map to −8 and
        // 0 on the left, 0 and 8 on the right.
        const double left = 4 * rule.nodes[i] - 4;
        const double right = 4 * rule.nodes[i] + 4;
        table.nodes[i] = left;
        table.weights[i] = 4 * rule.weights[i] * normal_density(left);
        // Nodes decrease within each panel, so the whole table is not sorted: entry 63 lies near
        // −8, entry 64 near 8.
        table.nodes[64 + i] = right;
        table.weights[64 + i] = 4 * rule.weights[i] * normal_density(right);
    }
    return table;
}

}  // namespace

const NodeTable<128>& range_nodes() {
    static const NodeTable<128> table = build_range_nodes();
    return table;
}

}  // namespace sorvelt::dist
