#pragma once
// The bivariate normal distribution function.

#include <array>

namespace sorvelt::dist {

// P(X ≤ a, Y ≤ b) for standard normals with correlation rho, by Genz's BVND
// (the Drezner–Wesolowsky method as refined by Genz) with the 20-point
// Gauss–Legendre rule throughout: an integral over asin ρ for |ρ| < 0.925,
// an expansion about |ρ| = 1 corrected by quadrature beyond. About 2e-16
// absolute against 30-digit quadrature, on both sides of the switch and
// within 1e-4 of ±1. Infinite limits, and limits beyond ±40 (infinite to
// double precision), are answered exactly, ρ = 0 gives
// Φ(a)·Φ(b) and ρ = ±1 the degenerate laws. Stops unless −1 ≤ ρ ≤ 1.
double bvn_cdf(double a, double b, double rho);

// bvn_cdf for one correlation at many limits (the corners of rectangles, the
// nodes of an outer integral): what depends on ρ alone is computed once.
// Gives the same bits as bvn_cdf.
class BivariateNormal {
public:
    // Stops unless −1 ≤ ρ ≤ 1.
    explicit BivariateNormal(double rho);

    double cdf(double a, double b) const;

private:
    double moderate(double a, double b) const;
    double strong(double a, double b) const;

    double rho_;
    // |ρ| < 0.925: half of asin ρ, and sin((1 ∓ t_i)·A) at the rule's nodes
    // with 1 − sin² (order: for each node, the 1 − t then the 1 + t point).
    double half_angle_ = 0;
    std::array<double, 20> sines_{};
    std::array<double, 20> cosines_squared_{};
    // |ρ| ≥ 0.925: 1 − ρ², its root, and per quadrature point x² = (√(1 − ρ²)/2·(1 ∓ t_i))²,
    // √(1 − x²), 2(1 + √(1 − x²))² and the weight times √(1 − ρ²)/2.
    double as_ = 0;
    double root_ = 0;
    std::array<double, 20> xs_{};
    std::array<double, 20> rs_{};
    std::array<double, 20> twice_squared_{};
    std::array<double, 20> scaled_weights_{};
};

}  // namespace sorvelt::dist
