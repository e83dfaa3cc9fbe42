#pragma once
// The noncentral t law.

namespace sorvelt::dist {

// P(T ≤ t) for T noncentral t with df degrees of freedom and mean shift ncp,
// as Φ(−δ) plus a Poisson mixture of incomplete beta values summed outward
// from the mode (two incomplete betas per call, the rest by recurrence; the
// sum above the mode ends as soon as no later term can change its double);
// for df/(t² + df) < 1e-6 the upper tail is summed directly. From |ncp| = 40
// on, where the series would need thousands of terms, and from df = 1e6 on,
// where its incomplete betas lose digits, from the integral forms of
// noncentral_t_large_shift.hpp (1 for ncp ≤ −40 and t ≥ 0), so the work is
// bounded for any arguments. For t < 0, through 1 − P(T' ≤ −t) with
// −ncp, so a small lower tail is known in absolute terms only. Stops unless
// df > 0.
double nct_cdf(double t, double df, double ncp);

// P(T > t) + P(T < −t), the rejection probability of a two-sided t test:
// exactly (1 − nct_cdf(t, df, ncp)) + nct_cdf(−t, df, ncp), digit for digit,
// at about the cost of one nct_cdf, the two series sharing their incomplete
// betas. Stops unless df > 0.
double nct_outside(double t, double df, double ncp);

// t with nct_cdf(t, df, ncp) = p: a bracket grown from ncp ± (|ncp| + 1) by up
// to 60 doublings per side, then 200 halvings. Stops unless 0 < p < 1 and
// df > 0.
double nct_quantile(double p, double df, double ncp);

// t with 1 − nct_cdf(t, df, ncp) = q, the upper q-quantile: nct_quantile's
// bracket and halvings on the upper tail compared with q itself, never the
// distribution function with 1 − q. That tail is 1 − nct_cdf, known only to
// nct_cdf's absolute error (about 1e-15: 3e-16 against Boost's upper tails
// down to 1e-10, 1.3e-15 at a tail of 1e-9 on 3 degrees of freedom), so a
// small q holds that error relative to it: the root is within 4.5e-7 of
// Boost's down to q = nct_smallest_level. Stops unless 0 < q < 1 and df > 0.
double nct_upper_quantile(double q, double df, double ncp);

// The smallest level whose critical value from the noncentral t keeps the
// power within 1e-6, its tails being known only to an absolute error: about
// 1e-15, 1e-6 of a tail of 1e-9 (engine::level_within_reach). At it the
// point-biserial and one-sided tolerance powers meet mpmath's within 3e-8.
inline constexpr double nct_smallest_level = 1e-9;

namespace detail {
// nct_cdf with the sum above the mode run on to the weight threshold, never
// ended early; the reference the early end is tested against.
double nct_cdf_to_weight_threshold(double t, double df, double ncp);
}  // namespace detail

}  // namespace sorvelt::dist
