#pragma once
// The chi-square law and the density constant of the chi law.

namespace sorvelt::dist {

// P(χ²_df ≤ x) = P(df/2, x/2); 0 for x ≤ 0. Accuracy of gamma_inc_reg.
// Stops unless df > 0.
double chi2_cdf(double x, double df);

// x with P(χ²_df ≤ x) = p: 80 halvings of [0, df − 2L + 2√(−L·df)],
// L = ln(1 − p), so within that bracket's length × 2^-80 absolute (a fine
// relative accuracy unless the quantile is tiny, as for small p and df) and
// to the accuracy of chi2_cdf. Newton's method settles points either side
// of the root beyond which no midpoint needs evaluating, and each thread
// remembers its recent quantiles (256 slots keyed by the bit patterns of p
// and df); neither changes a digit of the halving. Stops unless 0 < p < 1
// and df > 0.
double chi2_quantile(double p, double df);

namespace detail {
// chi2_quantile computed afresh by the halving that evaluates every
// midpoint, never remembered; the reference the settling and the memory are
// tested against.
double chi2_quantile_by_halving(double p, double df);
}  // namespace detail

// ln 2 + (df/2)·ln(df/2) − ln Γ(df/2): the log normalising constant of the
// density of s = √(χ²_df/df), f(s) = exp(C + (df − 1) ln s − (df/2) s²).
// Stops with the ln_gamma message when df/2 is not positive.
double chi_ln_const(double df);

}  // namespace sorvelt::dist
