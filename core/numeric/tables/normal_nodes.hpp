#pragma once
// Quadrature against the standard normal density on [−8, 8].

#include "core/numeric/tables/node_table.hpp"

namespace sorvelt::dist {

// 64 nodes x_i = 8·t_i and weights 8·w_i·φ(x_i) from the 64-point
// Gauss–Legendre rule (t_i, w_i): Σ weight_i·g(x_i) ≈ E g(Z), Z standard
// normal truncated to [−8, 8]. Built once on first use.
const NodeTable<64>& normal_nodes();

// The standard normal density 0.3989422804014327·exp(−x²/2) of these tables.
double normal_density(double x);

}  // namespace sorvelt::dist
