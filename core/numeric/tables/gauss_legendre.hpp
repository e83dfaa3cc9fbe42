#pragma once
// Gauss–Legendre rules on [−1, 1]: the construction of any order, the
// 64-point table and a cache of rules by order.

#include <cstddef>
#include <span>
#include <vector>

#include "core/numeric/tables/node_table.hpp"

namespace sorvelt::dist {

// The n-point Gauss–Legendre rule (n ≥ 1), nodes in decreasing order: node i
// starts at cos(π(i + 0.75)/(n + 0.5)) and takes 100 Newton steps on P_n
// (ending early at a step that gives its node back bit for bit, where the
// rest would change nothing); weight 2/((1 − x²)·P′_n(x)²). Nodes within 1.2e-16 absolute; weights
// within 2e-16 absolute, which near ±1, where the weight is evaluated at the
// rounded node with sensitivity 2x/(1 − x²), is up to 1e-13 relative.
std::vector<QuadraturePoint> legendre_rule(std::size_t n);

// The 64-point rule as two arrays: legendre_rule(64) bit for bit, generated
// into the program (make_gauss_legendre_64.py), so no process builds it.
const NodeTable<64>& gauss_legendre_64();

// The n-point rule from a process-wide cache guarded by a lock, built on the
// first request for that n and kept (valid) for the life of the process.
// Stops when n = 0.
std::span<const QuadraturePoint> gauss_legendre_rule(std::size_t n);

}  // namespace sorvelt::dist
