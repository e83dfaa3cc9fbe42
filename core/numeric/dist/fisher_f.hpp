#pragma once
// The F law.

namespace sorvelt::dist {

// P(F ≤ x) = I_y(df1/2, df2/2), y = df1·x/(df2 + df1·x); 0 for x ≤ 0 and 1
// when df1·x is infinite. Accuracy of beta_inc_reg, plus about 1e-16/(1 − y)
// relative on an upper tail close to 0. From 1e6 degrees of freedom on
// either side, the mixture over the chi law of the larger side of the
// regularised incomplete gamma of the other (64 Gauss–Legendre points),
// about 1e-15 relative, checked against mpmath up to 1e20 degrees of freedom.
// Stops unless df1, df2 > 0.
double f_cdf(double x, double df1, double df2);

// x with P(F ≤ x) = p. For degrees of freedom from ½ and min(p, 1 − p) from
// 1e-40, by Halley steps on the logarithm of the tail that keeps its digits
// (the lower below ½, the upper above), its error that of the tail at the
// root over the slope of ln tail against ln x: relative to x about
// e/(x·f(x)/T) + 1e-16·s/(1 − s), e = (|a ln y| + |b ln(1 − y)| + 30)·1e-16
// the incomplete beta's error at y = df1·x/(df2 + df1·x), a = df1/2,
// b = df2/2, T the tail and s the incomplete beta's argument for that tail
// (y for the lower, 1 − y for the upper), whose rounding counts near 1.
// Checked against mpmath at 40 digits over p from 1e-40 to 1 − 1e-12 and
// degrees of freedom from ½ to 1e5: within 3.4 units of that everywhere
// (the incomplete beta's own error at shapes 5e3 and 5e4 reaching some 3
// times e), below 8e-15 relative with both sides up to 300, 7e-14 with both
// from 1e4, 1.2e-12 with 1e5 against a few (where s is 1 − 1e-4).
// Elsewhere, or where the steps do not settle, from the beta quantile of
// the same tail: below ½ u with I_u(a, b) = p (capped at 1 − 2⁻⁵²) as
// df2·u/(df1·(1 − u)), plus about 1e-16/(1 − u) relative from the rounding
// of 1 − u; above ½ w with I_w(b, a) = 1 − p as df2·(1 − w)/(df1·w),
// unless 1 − w is below 1 − p, where the rounding of 1 − w would cost more
// than that of p and the lower tail's u serves; to the accuracy of
// beta_quantile_reg. Each thread remembers its recent
// quantiles (256 slots keyed by the bit patterns of the smaller tail, df1
// and df2), so a repeated triple, such as the critical value at a size a
// search has tried before, is answered from memory with the same double.
// From 1e6 degrees of freedom on either side, the mixture's root on the
// same tail by halving a bracket around the chi-square limit of the
// smaller side, down to neighbouring doubles (about 1e-15
// relative). The median with df1 = df2 is 1 exactly. Stops unless 0 < p < 1
// and df1, df2 > 0.
double f_quantile(double p, double df1, double df2);

// x with P(F > x) = q, the upper q-quantile, from q itself (never from
// 1 − q, which would round away the digits of a small q): f_quantile's
// searches on the upper tail below ½ and on the lower tail 1 − q (exact)
// from ½ up, so the same double as f_quantile(1 − q, df1, df2) wherever
// 1 − q is exact, and the same memory. Stops unless 0 < q < 1 and
// df1, df2 > 0.
double f_upper_quantile(double q, double df1, double df2);

}  // namespace sorvelt::dist
