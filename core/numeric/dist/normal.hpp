#pragma once
// The standard normal law.

#include <span>

namespace sorvelt::dist {

// Φ(x) = erfc(−x/√2)/2; relative error below 2e-14 for x > −37 (the rounding
// of −x/√2 grows with x², about 1e-13 at x = −30).
double norm_cdf(double x);

// Φ⁻¹(p) by Wichura's AS 241 (PPND16), about 1e-16 relative. Stops unless
// 0 < p < 1.
double norm_quantile(double p);

// norm_quantile of every entry, in place, giving the very doubles it gives
// entry by entry: the central region |p − ½| ≤ 0.425, where most simulated
// draws fall, four entries at a time through the same operations in the same
// order, every other entry through norm_quantile itself.
void norm_quantile_in_place(std::span<double> probabilities);

}  // namespace sorvelt::dist
