#pragma once
// The power of a t test whose statistic is noncentral t under the
// alternative: the slope of a simple regression, the difference of two
// slopes and one coefficient of a multiple regression are all tested so.

namespace sorvelt::regression::linear_slope {

// One-sided: the tail in the direction of the sign of ncp (0 counts as the
// upper tail) beyond the t quantile at 1 − alpha; two-sided: both tails
// beyond the quantile at 1 − alpha/2. df > 0 and 0 < alpha < 1.
double t_test_power(bool one_sided, double ncp, double df, double alpha);

}  // namespace sorvelt::regression::linear_slope
