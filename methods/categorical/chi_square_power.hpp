#pragma once
// The power of Pearson's chi-square test from its noncentrality, which every
// chi-square design of the categorical family computes.

namespace sorvelt::categorical {

// 1 − F(c; ν, λ) with c the upper-α critical value of the central chi-square
// on ν degrees of freedom and F the noncentral chi-square law: the test is
// always one-tailed in the upper tail of the statistic; an infinite λ (an
// absurd effect at a large size) has power 1. It checks nothing else:
// callers refuse first unless ν ≥ 1, 0 < α < 1 and λ ≥ 0, since the laws
// stop the work on a violated precondition. Accuracy: that of
// dist::chi2_quantile and dist::ncchi2_cdf, about 1e-13 absolute.
double chi_square_power(double noncentrality, double df, double alpha);

}  // namespace sorvelt::categorical
