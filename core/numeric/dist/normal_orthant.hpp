#pragma once
// Upper-orthant probabilities of normal vectors with factor-structured
// correlation.

#include <cstddef>
#include <span>

namespace sorvelt::dist {

// P(mean_i + Z_i > c for all i), Z standard normal with every pairwise
// correlation rho, through one common factor W (Z_i = √ρ·W + √(1 − ρ)·E_i):
// the W axis [−8, 8] is cut where each conditional probability turns from 0
// to 1 and each piece takes the 64-point Gauss–Legendre rule. ρ = 0 gives the
// product, ρ = 1 Φ(min mean − c) (a mean that is not a number is ignored).
// About 1e-12 absolute (6e-13 worst against mvtnorm); truncating W at ±8
// costs below 1.3e-15. Stops unless
// 0 ≤ ρ ≤ 1 and some mean is given.
double equicorrelated_upper_orthant(std::span<const double> means, double c, double rho);

// P(max_i Z_i > c) for k standard normals with every pairwise correlation
// rho: the same factor W, the conditional chance that some coordinate
// exceeds c, 1 − Φ(a)^k, taken from the normal tail itself (−expm1 of
// k·log1p(−Φ(−a))), never as one less the orthant, so that a small
// exceedance keeps its digits. W from −8 to 12, cut where the conditional
// chance turns to 1 and where the integrand peaks, each piece on the
// 64-point rule. ρ = 0 gives 1 − Φ(c)^k, ρ = 1 Φ(−c). About 1e-14 relative
// (checked against mpmath to tails of 1e-16). Stops unless 0 ≤ ρ ≤ 1 and
// k ≥ 1.
double equicorrelated_maximum_exceedance(std::size_t k, double c, double rho);

// P(mean_i + Z_i > c for all i) under the two-factor model
// Z_i = √ρ·(λ_i·U + √(1 − λ_i²)·V) + √(1 − ρ)·E_i, so that
// corr(Z_i, Z_j) = ρ·(λ_iλ_j + √(1 − λ_i²)·√(1 − λ_j²)). Equal loadings
// (within 1e-12) and two means reduce to the equicorrelated orthant; else the
// 64 × 64 product rule of the normal nodes over (U, V), about 1e-12 (3e-13
// worst against mvtnorm) when the conditional probabilities are smooth on
// the nodes' scale (ρ well below 1).
// Stops unless 0 ≤ ρ < 1, some mean is given, the counts agree and every
// loading lies in [0, 1].
double two_factor_upper_orthant(std::span<const double> means, std::span<const double> loadings, double c,
                                double rho);

}  // namespace sorvelt::dist
