#pragma once
// Logarithms of the gamma and beta functions.

namespace sorvelt::dist {

// ln Γ(x) by the Lanczos approximation (g = 607/128, 15 terms), with no
// reflection; absolute error about 1e-15 for x ≥ 1e-4, relative error below
// 1e-15 away from the zeros at 1 and 2. The halves ½ … 32 come from a table
// filled once by the same formula. Stops unless x > 0.
double ln_gamma(double x);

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
