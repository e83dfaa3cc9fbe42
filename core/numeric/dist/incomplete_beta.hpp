#pragma once
// The regularised incomplete beta function, its continued fraction and its
// inverse.

#include <cstddef>

namespace sorvelt::dist {

// The continued fraction of I_x(a, b), its even part by the modified Lentz
// method (relative tolerance 1e-15, at most ⌊12·√max(a, b)⌋ + 300
// iterations). Against mpmath over shapes from 0.05 to 9000, up to the
// switch x = (a + 1)/(a + b + 2), within 3.3e-13 relative (4e-15 on average).
// Never stops.
double beta_cf(double a, double b, double x);

// beta_cf of four argument triples at once, each lane's double beta_cf's
// (the four in AVX2 vectors where the processor has them).
void beta_cf4(const double (&a)[4], const double (&b)[4], const double (&x)[4], double (&out)[4]);

// I_x(a, b) together with its step in a: x^a (1 − x)^b / (a·B(a, b)) =
// I_x(a, b) − I_x(a + 1, b), which lets a series walk along a.
struct BetaIncWithStep {
    double value;
    double step;
};

// I_x(a, b) and its step, given ln_beta = ln B(a, b). Relative error about
// (|a ln x| + |b ln(1 − x)| + 30)·1e-16 on the smaller of I and 1 − I computed
// directly (the other is its complement). When both shapes reach 1e4, where
// that error passes 1e-12 and the fraction needs about √min(a, b) terms, the
// value comes from the tail quadrature of incomplete_beta_large.hpp (about
// 1e-15), so the work is bounded for any arguments, and from 45 standard
// deviations above the mean it is 1 (the law is log-concave, its tail there
// below 1e-18), and below the mode it is 0 once x·f(x), which bounds it, is
// below the smallest subnormal; the step keeps its formula. Where the complement's fraction would take 1 − x for 1 (x below
// 2⁻⁵³ with b above 1e16·(a + 1)), the gamma limit P(a, (b + (a − 1)/2)·x),
// exact to double precision there. The value is clamped to [0, 1]. Stops
// when x is outside [0, 1].
BetaIncWithStep beta_inc_reg_and_step_with(double a, double b, double x, double ln_beta);

// I_x(a, b). Stops unless a, b > 0 and x in [0, 1].
double beta_inc_reg(double a, double b, double x);
// beta_inc_reg at four points under one pair of shapes, each lane's double
// beta_inc_reg's, their continued fractions taken together (beta_cf4).
void beta_inc_reg4(double a, double b, const double (&x)[4], double (&out)[4]);

// x with its logarithms ln x and ln(1 − x) (as log1p(−x)), for a series of
// incomplete betas at one x: each takes them from here instead of again.
struct BetaPoint {
    double x;
    double ln_x;
    double ln_1m_x;
};
BetaPoint beta_point(double x);

// beta_inc_reg_and_step_with and beta_inc_reg at a point given with its
// logarithms: the same doubles.
BetaIncWithStep beta_inc_reg_and_step_at(double a, double b, const BetaPoint& at, double ln_beta);
double beta_inc_reg_at(double a, double b, const BetaPoint& at);
// beta_inc_reg_and_step_at of the first `count` (at most four) of the first
// shapes with one b, given their ln B, the continued fractions taken together
// (beta_cf4); and beta_inc_reg_at of four that way.
void beta_inc_reg_and_step_at4(const double (&a)[4], double b, const BetaPoint& at,
                               const double (&ln_betas)[4], std::size_t count,
                               BetaIncWithStep (&out)[4]);
void beta_inc_reg_at4(const double (&a)[4], double b, const BetaPoint& at, double (&out)[4]);

// x with I_x(a, b) = p by at most 120 halvings of [0, 1] (ending early when the
// midpoint meets an end), so within 2^-120 absolute of the root and to the
// accuracy of I_x; a root below 2^-120 from the gamma limit's chi-square
// quantile when both shapes reach 1e4, otherwise by at most 64 more halvings
// in the doubles' order, to within a unit in its last place. The halvings
// beyond two points found by Newton's method, where I_x misses p by a margin
// far above its error, are decided without an evaluation: below the large
// shapes from a classical first approximation (AS 109), the margin 1000 times
// the fraction's stated error there, in some 25 evaluations instead of 55,
// of which the midpoints left between the two points are taken four at a
// time (their fractions in one beta_cf4) along the path that Newton's root
// predicts, and Newton's steps below shapes of 1e6 take the density's slope
// throughout, so that some 12 fractions follow one another instead of 25;
// where both shapes reach 1e4, for p ≤ ½ (or p ≥ ¾, from the upper tail), the
// margin 1e-10 of p (1e5 times the quadrature's error), in some 20
// quadratures instead of 50. The steps and the answer are those of the
// halving that evaluates every midpoint. Stops unless 0 < p < 1 and a, b > 0.
double beta_quantile_reg(double p, double a, double b);

// x with 1 − I_x(a, b) = q, the upper q-quantile, from q itself (never from
// 1 − q, which would round away the digits of a small q): by symmetry,
// 1 − beta_quantile_reg(q, b, a), and below ½, where that subtraction
// leaves x some 1e-16/x of relative error, up to three Newton steps on the
// upper tail I_{1−x}(b, a) taken at the logarithms of x and 1 − x, to the
// accuracy of the incomplete beta. Stops unless 0 < q < 1 and a, b > 0.
double beta_upper_quantile_reg(double q, double a, double b);

// beta_quantile_reg of four probabilities under one pair of shapes, each
// lane's double beta_quantile_reg's: the tails the four searches' Newton
// steps and settled points need at one time are evaluated together (their
// fractions in one beta_cf4), then each lane halves as beta_quantile_reg does.
void beta_quantiles_reg4(const double (&p)[4], double a, double b, double (&out)[4]);

namespace detail {
// beta_quantile_reg by the halving alone, every midpoint evaluated; the
// reference the Newton steps are tested against.
double beta_quantile_by_halving(double p, double a, double b);
}  // namespace detail

}  // namespace sorvelt::dist
