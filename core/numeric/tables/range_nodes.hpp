#pragma once
// A two-panel quadrature against the standard normal density on [−8, 8].

#include "core/numeric/tables/node_table.hpp"

namespace sorvelt::dist {

// 128 nodes: entries 0–63 the 64-point Gauss–Legendre rule on [−8, 0]
// (x = 4·t_i − 4), entries 64–127 on [0, 8] (x = 4·t_i + 4); weights
// 4·w_i·φ(x). Built once on first use.
const NodeTable<128>& range_nodes();

}  // namespace sorvelt::dist
