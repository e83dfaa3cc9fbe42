#pragma once
// The F test of u predictors in a fixed-predictor multiple regression on m
// predictors in all and N observations, which the omnibus and the
// incremental R² methods share: the statistic is noncentral F on u and
// N − m − 1 degrees of freedom with noncentrality λ = f²·N (N, not the error
// degrees of freedom, as G*Power and Vuvez take it). The test has one
// rejection region, so α is used whole. N need not be whole (a continuous
// size search). Beside the power, the readers of the two inputs both methods
// check alike, refusing under the calling method's own keys.
//
// Accuracy: that of dist::f_quantile and dist::ncf_cdf, about 1e-13 absolute
// in a power.

#include <expected>
#include <string>

#include "core/base/id_map.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::regression::multiple_r2 {

// F(1 − α; u, N − m − 1). The caller keeps 0 < α < 1, u ≥ 1 and N − m − 1 > 0.
double critical_f(double alpha, double tested, double total, double n);

// 1 − F'(critical_f; u, N − m − 1, f²·N), in [0, 1]; f² ≥ 0.
double f_test_power(double alpha, double f_squared, double tested, double total, double n);

// At least m + 2 observations, one residual degree of freedom; compared as a
// difference so that a count beyond the whole doubles is not rounded onto
// the size, and false for a size that is not a number.
bool enough_observations(double n, double total);

// The canonical "f_squared": missing_parameter when absent, and refused under
// "<prefix>.refusal.f_squared" (prefix "kernel.<method id>") unless finite
// and not below 0 (−0 passes).
std::expected<double, ComputeError> f_squared_under(const std::string& prefix,
                                                    const IdMap<double>& nums);

// The size on the "participants" axis for a model of m predictors:
// missing_parameter when absent, and refused under
// "<prefix>.refusal.participants" unless enough_observations.
std::expected<double, ComputeError> observations_under(const std::string& prefix,
                                                       const IdMap<double>& sizes, double total);

}  // namespace sorvelt::regression::multiple_r2
