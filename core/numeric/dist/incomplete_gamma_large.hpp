#pragma once
// The regularised incomplete gamma functions at large shapes, where the
// series and the continued fraction would need about 12·√a terms and lose
// digits to the cancellation in e^(a ln x − x − ln Γ(a)).

namespace sorvelt::dist::detail {

// From this shape on gamma_inc_reg and gamma_inc_upper_reg answer from
// Temme's expansion: at a = 1000 it is already within 3e-13 of the law in
// tails down to 1e-300 (and 1e-15 in the bulk), where the series and the
// continued fraction lose 1e-12 to the cancellation of their factor and
// need some 400 terms; below, its six terms no longer reach the far tails.
inline constexpr double large_gamma_shape = 1000;

// P(a, x) (upper false) or Q(a, x) (upper true) for a ≥ large_gamma_shape
// and x > 0 by Temme's uniform asymptotic expansion:
// Q = ½·erfc(η√(a/2)) + e^(−aη²/2)/√(2πa)·Σ_k c_k(η)·a^(−k), with
// ½η² = λ − 1 − ln λ, λ = x/a, sign(η) = sign(λ − 1), η from
// −2·log1pmx((x − a)/a) (x − a exact near a), six terms c_k by their Taylor
// series in η to degree 23 (temme_gamma.inc), and P = ½·erfc(−η√(a/2)) − R.
// A tail asked for whose erfc argument exceeds 27 is below the smallest
// double (0), one below −6.5 has a complement below 2⁻⁵⁴ (1); x = ∞ gives
// P = 1, a = ∞ gives P = 0. About 2e-16 relative in the bulk; in a far tail
// the rounding of η enters erfc and the exponential, about 3e-16·aη²/2
// (1e-13 where the tail is 1e-180).
double gamma_inc_large_shape(double a, double x, bool upper);

}  // namespace sorvelt::dist::detail
