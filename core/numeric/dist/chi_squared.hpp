#pragma once
// The chi-square law and the density constant of the chi law.

namespace sorvelt::dist {

// P(χ²_df ≤ x) = P(df/2, x/2); 0 for x ≤ 0. Accuracy of gamma_inc_reg.
// Stops unless df > 0.
double chi2_cdf(double x, double df);

// x with P(χ²_df ≤ x) = p: 80 halvings of [0, T], T = df − 2L + 2√(−L·df),
// L = ln(1 − p), so within T × 2^-80 absolute and to the accuracy of
// chi2_cdf. Newton's method settles points either side of the root beyond
// which no midpoint needs evaluating, and each thread remembers its recent
// quantiles (256 slots keyed by the bit patterns of p and df); neither
// changes a digit of the halving. A quantile below T × 2^-27, which the
// halving resolves to fewer bits than a double holds (small p, small df),
// is e^(chi2_log_quantile) instead: relative accuracy about
// 2e-16·(|ln x| + |ln p|·2/df), 1e-13 at the smallest normal doubles and
// df = 0.002; 0 where it underflows. Stops unless 0 < p < 1 and df > 0.
double chi2_quantile(double p, double df);

// x with P(χ²_df > x) = q, the upper q-quantile, from q itself (never from
// 1 − q, which would round away the digits of a small q). Below ½, Halley
// steps on ln Q(df/2, x/2) against ln x from the Wilson–Hilferty start,
// inside [0, T] with L = ln q, the upper incomplete gamma taken directly:
// within Q's relative error over its elasticity x·f(x)/Q (about 1e-15
// relative at the levels of a test; checked against mpmath from q = 1e-300
// to ½ over df from 0.5 to 1e5); where the steps do not settle, 80 halvings
// of [0, T] on Q. From ½ up, chi2_quantile(1 − q, df), 1 − q being exact.
// Each thread remembers its recent upper quantiles (256 slots). Stops unless
// 0 < q < 1 and df > 0.
double chi2_upper_quantile(double q, double df);

// ln x of chi2_quantile(p, df), also where x is too small to be a double
// (below 1e-308, as at df = 0.002 and p = 0.1, where x is e^-4604). A
// quantile below the halving's resolution comes from Newton's method on
// the logarithm of the lower tail's series, to about
// 2e-16·(|ln x| + |ln p|·2/df) absolute (checked against mpmath down to
// df = 0.002 and p = 1e-300); otherwise it is the log of chi2_quantile.
// Stops as chi2_quantile does.
double chi2_log_quantile(double p, double df);

// chi2_cdf at x = e^log_x: the same double as chi2_cdf(e^log_x, df) from
// log_x = −700 up, and below it P from the logarithm of the lower tail's
// series, so a point too small to be a double still has its probability
// (about 2e-16·(|log_x|·df/2 + 1) relative). Stops unless df > 0.
double chi2_cdf_at_log(double log_x, double df);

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
