#pragma once
// The noncentral F law.

namespace sorvelt::dist {

// P(F' ≤ x) with df1, df2 degrees of freedom and noncentrality ncp: the
// Poisson (ncp/2) mixture of I_y(df1/2 + j, df2/2), y = df1·x/(df2 + df1·x),
// over the fixed window of 601 indices around the mode, clamped to [0, 1]:
// the incomplete beta at the mode and its step computed once, the others by
// their recurrences in the shape (every index afresh where the step at the
// mode underflows); the sum above the mode ends as soon as no later term can
// change its double. About 1e-14 relative where the cdf passes 1e-10
// (against Boost in long double), the incomplete beta's own error at the
// mode. From ncp = 2000 on the integral over the
// index of poisson_window.hpp instead (96 incomplete betas whatever ncp).
// Central when ncp = 0; 0 for x ≤ 0 and for finite df1·x when ncp = ∞, 1 when
// df1·x is infinite. Stops unless df1, df2 > 0 and ncp ≥ 0.
double ncf_cdf(double x, double df1, double df2, double ncp);

namespace detail {
// ncf_cdf summed over the whole window (below ncp = 2000), never ended early;
// the reference the early end is tested against.
double ncf_cdf_over_whole_window(double x, double df1, double df2, double ncp);
}  // namespace detail

}  // namespace sorvelt::dist
