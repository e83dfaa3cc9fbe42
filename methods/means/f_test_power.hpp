#pragma once
// The power of an analysis-of-variance F test, which the omnibus and
// factorial designs of means share: the probability that the noncentral F
// with df1 and df2 degrees of freedom and noncentrality ncp exceeds the
// central F's 1 − α quantile. The test has no sides: α is used whole.
// Degrees of freedom may be fractional (a continuous size search).
//
// Accuracy: that of dist::f_quantile and dist::ncf_cdf, about 1e-13 absolute
// in power for noncentralities up to a few thousand.

namespace sorvelt::means::f_test {

// F(1 − α; df1, df2). The caller checks 0 < α < 1 and df1, df2 > 0.
double critical_value(double alpha, double df1, double df2);

// 1 − F'(critical; df1, df2, ncp), ncp ≥ 0.
double power_beyond(double critical, double df1, double df2, double ncp);

// power_beyond(critical_value(α, df1, df2), df1, df2, ncp).
double power(double alpha, double df1, double df2, double ncp);

}  // namespace sorvelt::means::f_test
