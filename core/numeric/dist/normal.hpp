#pragma once
// The standard normal law.

namespace sorvelt::dist {

// Φ(x) = erfc(−x/√2)/2; relative error below 2e-14 for x > −37 (the rounding
// of −x/√2 grows with x², about 1e-13 at x = −30).
double norm_cdf(double x);

// Φ⁻¹(p) by Wichura's AS 241 (PPND16), about 1e-16 relative. Stops unless
// 0 < p < 1.
double norm_quantile(double p);

}  // namespace sorvelt::dist
