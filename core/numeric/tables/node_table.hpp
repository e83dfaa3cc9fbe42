#pragma once
// A fixed quadrature table: entry i of `nodes` belongs to entry i of `weights`.

#include <array>
#include <cstddef>

namespace sorvelt::dist {

template <std::size_t N>
struct NodeTable {
    std::array<double, N> nodes;
    std::array<double, N> weights;
};

// One (node, weight) pair of a quadrature rule.
struct QuadraturePoint {
    double node;
    double weight;
};

}  // namespace sorvelt::dist
