#pragma once
// The regularised incomplete beta function when both shapes are large, where
// the continued fraction needs about √min(a, b) terms and its factor
// x^a (1 − x)^b / B(a, b) loses digits to cancellation.

namespace sorvelt::dist::detail {

// From this smaller shape on beta_inc_reg answers from beta_tails_large.
inline constexpr double large_beta_shape = 1e4;

// I_x(a, b) and 1 − I_x(a, b), the smaller of the two computed directly.
struct BetaTails {
    double lower;
    double upper;
};

// Both tails of the Beta(a, b) law at x for min(a, b) ≥ large_beta_shape and
// 0 ≤ x ≤ 1, y = 1 − x given apart (it is exact whenever x ≥ ½, and callers
// that know a small y keep its digits). With r = a + b, μ = a/r and the
// distance d = x − μ taken as (x·r − a)/r, or (b − y·r)/r when y is the
// smaller, with error-free products (so the cancellation near the mean costs
// nothing), the density is C·e^(ℓ(d))/(t(1 − t)), t = μ + d, where
// ℓ = a·log1pmx(d/μ) + b·log1pmx(−d/(1 − μ)) and C = √(ab/(2πr))·
// e^(ε(r) − ε(a) − ε(b)) (Stirling's corrections). The tail on the side of x
// away from the mean is integrated by 4 × 32 Gauss–Legendre points over the
// 45 units of ℓ (or 19 standard deviations) next to x; the other is 1 minus
// it. About 2e-15 relative on the computed tail near the mean, growing with
// the tail's depth to about 1e-16·|ℓ(x)| (1e-13 to 2e-13 where it is
// 1e-150), for any shapes up to the largest doubles: where μ or 1 − μ is
// below 2⁻¹⁰⁰ the density is taken relative to its value at the mean (so
// that ln t, near −700 at the smallest means, does not lend its rounding to
// every node), where the shapes are more than about 1e150 apart the standard
// deviation and the slope of ℓ in forms that do not underflow, and shapes
// whose sum passes the largest double are quartered in r, μ and d, which
// that leaves exact.
BetaTails beta_tails_large(double a, double b, double x, double y);

}  // namespace sorvelt::dist::detail
