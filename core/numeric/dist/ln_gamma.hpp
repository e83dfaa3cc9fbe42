#pragma once
// Logarithms of the gamma and beta functions.

namespace sorvelt::dist {

// ln Γ(x) by the Lanczos approximation (g = 607/128, 15 terms), with no
// reflection; absolute error about 1e-15 for x ≥ 1e-4, relative error below
// 1e-15 away from the zeros at 1 and 2. The halves ½ … 32 come from a table
// filled once by the same formula. Stops unless x > 0.
double ln_gamma(double x);

// ln Γ(1 + a) for a ≥ 0 without the loss near its zero at a = 0: below ¼ by
// the series −ln(1 + a) + (1 − γ)·a + Σₙ (−a)ⁿ (ζ(n) − 1)/n (Abramowitz and
// Stegun 6.1.33, 24 terms), about 2e-16 relative; from ¼ on ln_gamma(1 + a).
// What the lower tail of a gamma law of small shape, about
// (p·Γ(1 + a))^(1/a), needs to keep its relative accuracy. Stops unless
// a ≥ 0.
double ln_gamma_1p(double a);

// The Stirling correction ε(x) = ln Γ(x) − [(x − ½) ln x − x + ln √(2π)] from
// seven terms of its asymptotic series; meant for x ≥ 10, where it is exact to
// rounding.
double stirling_correction(double x);

// ln B(a, b), symmetric in its arguments (they are ordered first); Stirling
// forms when an argument reaches 10, so large arguments lose no digits to
// cancellation. Stops with the ln_gamma message when an inner log-gamma
// argument is not positive.
double ln_beta(double a, double b);

}  // namespace sorvelt::dist
