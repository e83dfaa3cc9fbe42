#pragma once
// The power of the F test of u predictors in a fixed-predictor multiple
// regression on m predictors in all and N observations, which the omnibus
// and the incremental R² methods share: the statistic is noncentral F on u
// and N − m − 1 degrees of freedom with noncentrality λ = f²·N (N, not the
// error degrees of freedom, as G*Power and Vuvez take it). The test has one
// rejection region, so α is used whole. N need not be whole (a continuous
// size search).
//
// Accuracy: that of dist::f_quantile and dist::ncf_cdf, about 1e-13 absolute
// in a power.

namespace sorvelt::regression::multiple_r2 {

// F(1 − α; u, N − m − 1). The caller keeps 0 < α < 1, u ≥ 1 and N − m − 1 > 0.
double critical_f(double alpha, double tested, double total, double n);

// 1 − F'(critical_f; u, N − m − 1, f²·N), in [0, 1]; f² ≥ 0.
double f_test_power(double alpha, double f_squared, double tested, double total, double n);

}  // namespace sorvelt::regression::multiple_r2
