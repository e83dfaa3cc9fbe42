#pragma once
// Student's t law.

namespace sorvelt::dist {

// P(T ≤ t) = 1 − ½·I_x(df/2, ½), x = df/(t² + df), for t > 0 (the tail itself
// for t < 0); exactly ½ at t = 0. From df = 30, for t² ≤ df, the tail is
// summed from the expansion of I_x(a, ½) for large a in u = (df/2 − ¼)·
// ln(1 + t²/df), which takes no rounded x: within (10 + u)·1e-16 relative
// against mpmath (3e-15 where the tail passes 1e-6). Elsewhere about 1e-15
// relative while t²/df is neither tiny nor huge; the rounding of x costs
// about 1e-16·df/t² relative on the tail near t = 0 and about 1e-16·(t²/df)
// on a tail that is close to ½.
// The same rounding enters the factor x^(df/2), about 5e-17·df relative on
// the tail. From df = 1e6 on, where these pass 5e-11, the tail is instead
// E[Φ(−t·S)] over the chi law of S (64 points within 12 standard deviations),
// about 2e-16·(10 + t²) relative on the tail, reaching the normal law at any
// df. Stops unless df > 0.
double t_cdf(double t, double df);

// t_cdf at four points under one df, each lane's double t_cdf's, their
// incomplete betas' fractions taken together (beta_cf4).
void t_cdf4(const double (&t)[4], double df, double (&out)[4]);

// t with P(T ≤ t) = p: in closed form for df = 1 and 2; otherwise, for
// df ≥ 1 and tails above 1e-40, safeguarded Halley steps inside [0, hi], hi
// the widened Cauchy quantile, from a Cornish–Fisher start (one tail
// evaluation from df 15 on at the usual levels, two or three below);
// otherwise (or should the steps not settle) 200 halvings of [0, hi], hi
// times 10^(1/df) when df < 1, doubled further while it does not bracket.
// To the accuracy of t_cdf divided by the density (a few units in the last
// place for the closed forms); ±∞ for a quantile near or beyond the reach
// of the tail's formula (|t| about 1e154, or less for df ≤ 1 and tiny
// tails). Each thread remembers the last quantiles it computed (256 slots
// keyed by the bit patterns of the smaller tail and df, shared with
// t_upper_quantile), so a repeated pair is answered from memory with the
// same double. Stops unless 0 < p < 1 and df > 0.
double t_quantile(double p, double df);

// t with P(T > t) = q, the upper q-quantile, from q itself (never from
// 1 − q, which would round away the digits of a small q): the same search
// and accuracy as t_quantile, and the same double as t_quantile(1 − q, df)
// wherever 1 − q is exact (every q from ½ up, for one). Stops unless 0 < q < 1 and df > 0.
double t_upper_quantile(double q, double df);

namespace detail {
// The upper q-quantile (0 < q < ½) by the halving alone; the reference the
// Newton steps are tested against.
double t_upper_quantile_by_halving(double q, double df);
}  // namespace detail

}  // namespace sorvelt::dist
