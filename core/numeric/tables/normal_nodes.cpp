// Normal-weighted 64-point Gauss–Legendre nodes on [−8, 8], built once on first use.
#include "core/numeric/tables/normal_nodes.hpp"

#include <cmath>

#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::dist {

namespace {

// x = 8t stretches [−1, 1] to [−8, 8]; dx = 8·dt is the factor 8 in each weight.
NodeTable<64> build_normal_nodes() {
    const auto& rule = gauss_legendre_64();
    NodeTable<64> table{};
    for (std::size_t i = 0; i < 64; ++i) {
        const double x = 8 * rule.nodes[i];
        table.nodes[i] = x;
        table.weights[i] = 8 * rule.weights[i] * normal_density(x);
    }
    return table;
}

}  // namespace

double normal_density(double x) {
    return 0.3989422804014327 * std::exp(-0.5 * x * x);
}

const NodeTable<64>& normal_nodes() {
    // Initialised once even if several threads arrive together; later calls return the same table.
    static const NodeTable<64> table = build_normal_nodes();
    return table;
}

}  // namespace sorvelt::dist
