#pragma once
// The normal tolerance factors and the distribution of the coverage their
// intervals achieve: the two-sided interval x̄ ± ks by the exact factor and
// Odeh and Owen's integral over the standardised sample mean, or by Howe's
// factor and the χ² relation; the one-sided limit x̄ ± ks by the noncentral
// t. Sizes n are real: the engine's continuous search evaluates fractional
// sizes. Each exact evaluation rebuilds its node lists; only the exact
// factors found last are remembered.

#include <expected>
#include <string_view>
#include <vector>

#include "core/values/compute_error.hpp"

namespace sorvelt::variances::tolerance_normal {

// One node of the quadrature of Odeh and Owen's integral: its weight and the
// half-width r at which Φ(m + r) − Φ(m − r) equals the coverage.
struct Node {
    double weight;
    double half_width;
};

// 18 panels of half a unit over z in [0, 9], 16 Gauss–Legendre points each,
// the weight 0.5·w·φ(z) (the half-width 0.25 doubled for the symmetry), m =
// z/√n, r by Newton's method from max(z((1 + γ)/2), z(γ) + m). 288 nodes.
std::vector<Node> exact_nodes(double n, double coverage);

// The probability Σ weight·F(ν r²/k²; ν) that x̄ ± ks covers less than the
// nodes' coverage, ν = n − 1: one less the confidence C(k) that it covers
// that much, summed from the lower tails themselves so that a small
// shortfall keeps its digits (the weights' own sum, 1 − 2Φ(−9) less the
// rule's rounding, leaves out some 1e-16 of the law, too little to count
// against the shortfall that 1 − C(k) would have lost).
double coverage_shortfall(const std::vector<Node>& nodes, double n, double k);

// The upper q-quantile of the noncentral t on ν degrees of freedom, from q
// itself: a bracket grown from z̄(q)·√(λ²/(2ν) + 1) + λ by doubling steps,
// z̄ the normal upper quantile, then Brent on 1 − S/q, S = 1 − nct_cdf the
// upper tail (known to nct_cdf's absolute error; dist::nct_smallest_level);
// no_solution labelled "tolerance_factor" when that fails.
std::expected<double, ComputeError> nct_upper_quantile(double q, double nu, double lambda);

// The validated inputs of one evaluation (0 < P, δ > 0, P + δ < 1, 0 < α < 1).
struct Design {
    double coverage;
    double margin;
    double alpha;
    bool two_sided;
    // For a two-sided interval: the exact factor and coverage, else Howe's
    // factor and relation.
    bool exact;

    // Howe's two-sided factor √w·z((1 + P)/2)·√((n + 1)/n)·√(ν/q(α; ν)), w =
    // 1 + (n − 3 − q(α; ν))/(2(n + 1)²); refused on "alpha" when w ≤ 0.
    static std::expected<double, ComputeError> howe_factor(double coverage, double alpha, double n);

    // The exact two-sided factor: C(k) = 1 − α over the nodes of P, as the
    // shortfall 1 − C(k) equal to α, from Howe's factor (2·z((1 + P)/2)
    // when it has none) bracketed by steps of 0.8 and 1.25, then Brent. Each
    // thread remembers the factors it found last, the same doubles.
    std::expected<double, ComputeError> exact_factor(double n) const;

    // The one-sided factor t*/√n, t* the upper α-quantile of the noncentral
    // t on n − 1 degrees of freedom with noncentrality z(P)√n.
    std::expected<double, ComputeError> one_sided_factor(double n) const;

    // The probability that the achieved coverage stays at or below P + δ:
    // one-sided 1 − T(t*; ν, √n·z(P + δ)); exact the shortfall 1 − C(k) over
    // the nodes of P + δ; Howe's relation F(ρ²·q(α; ν); ν), ρ = z((1 + P + δ)/2)/z((1 +
    // P)/2).
    std::expected<double, ComputeError> below_margin(double n) const;

private:
    std::expected<double, ComputeError> solved_exact_factor(double n) const;
};

// "exact" → true, "howe_relation" → false; any other option refused on
// "two_sided_computation".
std::expected<bool, ComputeError> exact_choice(std::string_view option);

}  // namespace sorvelt::variances::tolerance_normal
