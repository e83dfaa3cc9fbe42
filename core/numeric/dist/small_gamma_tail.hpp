#pragma once
// The lower tail of a gamma law far below its mode, in logarithms: where a
// quantile is too small for a halving of its bracket to resolve, or too small
// to be a double at all, as at shapes of a few thousandths.

namespace sorvelt::dist::detail {

// ln P(a, e^t) from P = y^a e^(−y) S / Γ(1 + a), y = e^t, with
// S = Σₖ y^k / ((a + 1)…(a + k)) summed to its own rounding; meant for y
// well below a + 1, where few terms are needed. With ln Γ(1 + a) taken
// without loss near a = 0, about 2e-16·(|a·t| + 1) absolute. −∞ at
// t = −∞.
double ln_gamma_lower_at_log(double a, double t);

// t = ln y with P(a, y) = p, given ln p, by Newton's method on
// ln P(a, e^t) = ln p from t = (ln p + ln Γ(1 + a))/a. The function is
// concave with slope a/S in t, so the steps climb to the root from below
// and settle to rounding in a few; the root is accurate to about
// 2e-16·(|t| + |ln p|/a) absolute, the conditioning of the quantile of a
// small shape. For a quantile well below a + 1.
double ln_gamma_small_quantile(double a, double ln_p);

}  // namespace sorvelt::dist::detail
