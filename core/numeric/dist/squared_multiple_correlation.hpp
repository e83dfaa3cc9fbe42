#pragma once
// The law of the squared multiple correlation coefficient R² of a regression
// on m predictors with n observations, population value rho2.

namespace sorvelt::dist {

// P(R² ≤ r2): 0 for r2 ≤ 0, 1 for r2 ≥ 1; I_{r2}(m/2, (n − m − 1)/2) when
// ρ² = 0; otherwise the mixture of Beta(m/2 + j, (n − m − 1)/2) laws with
// negative-binomial weights Γ(a + j)/(Γ(a)·j!)·ρ^(2j)·(1 − ρ²)^a,
// a = (n − 1)/2, summed outward from the mode (weights down to 1e-20 of the
// mode's) with one incomplete beta and recurrences for the rest. About 1e-13
// absolute (1.1e-13 worst against the mixture summed at 30 digits). Stops
// unless m ≥ 1, n > m + 1 and 0 ≤ ρ² < 1, and when the walk's half-width
// 12·√(ρ²a)/(1 − ρ²) + 50 exceeds 1e5 indices (ρ² within about 1e-3 of 1, or n
// near 1e8 at moderate ρ²), so that its work stays bounded (below 1 ms).
double squared_multiple_correlation_cdf(double r2, double rho2, double m, double n);

// r2 with P(R² ≤ r2) = p: exactly 80 halvings of [0, 1] (resolution 2⁻⁸⁰).
// Stops unless 0 < p < 1, and with the distribution function's messages.
double squared_multiple_correlation_quantile(double p, double rho2, double m, double n);

// The smallest level whose critical value keeps the power within 1e-6: the
// law is known to about 1.1e-13 absolute (engine::level_within_reach).
inline constexpr double squared_multiple_correlation_smallest_level = 1e-6;

// The largest whole n at which the distribution function sums the mixture at
// population value rho2 (the walk's half-width within 1e5 indices), whatever
// m: 139 at ρ² 0.999, 14016 at 0.99, 1541668 at 0.9 and 69375018 at 0.5;
// infinite at ρ² = 0, where the law is a beta. One evaluation of the
// quantile and the distribution function there takes about 30 ms. Stops
// unless 0 ≤ ρ² < 1.
double squared_multiple_correlation_largest_n(double rho2);

}  // namespace sorvelt::dist
