#pragma once
// The quadrature over which the credible-interval mean's mixed approach
// averages: points of the prior predictive distribution of √n / s (n the
// size, s the sample SD) when the precision has a Gamma(α₀, β₀) prior, with
// their weights, from the 96-point Gauss–Legendre rule. The probability
// level v of node x is u³/(u³ + (1 − u)³) with u = (x + 1)/2, which crowds
// the points towards both tails; the value at v is √(c·q/(1 − q)) with
// c = n(n − 1)/(2β₀) and q the v-quantile of Beta(α₀, (n − 1)/2).
//
// Accuracy: each value to the accuracy of dist::beta_quantile_reg; the
// weights sum to 1 within about 1e-13 (the rule integrating dv over [0, 1]).

#include <vector>

#include "core/numeric/tables/node_table.hpp"

namespace sorvelt::credible_mean {

// The 96 (value, weight) pairs in the order of the rule's nodes, values
// increasing with v. The complement 1 − q is computed on the side that keeps
// its precision (from Beta((n − 1)/2, α₀) at 1 − v when v ≥ ½), and the value
// divides by that complement, never by 1 − q rounded: at n = 2 the top nodes
// have q = 1 in doubles while the complement is about 1e-23, and their values
// stay finite. For n ≥ 2 and a positive shape and rate; the caller refuses
// any other.
std::vector<dist::QuadraturePoint> mixed_nodes(double n, double prior_shape, double prior_rate);

}  // namespace sorvelt::credible_mean
