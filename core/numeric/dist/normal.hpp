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

// Φ⁻¹(1 − q), the upper q-quantile, as −Φ⁻¹(q): from the tail itself, so a
// small q keeps its digits (1 − q would round them away, and reach 1 below
// 1.1e-16). Stops unless 0 < q < 1.
double norm_upper_quantile(double q);

// norm_quantile of every entry, in place, giving the very doubles it gives
// entry by entry: the central region |p − ½| ≤ 0.425, where most simulated
// draws fall, four entries at a time through the same operations in the same
// order, every other entry through norm_quantile itself.
void norm_quantile_in_place(std::span<double> probabilities);

}  // namespace sorvelt::dist
