#pragma once
// The noncentral F law.

namespace sorvelt::dist {

// P(F' ≤ x) with df1, df2 degrees of freedom and noncentrality ncp: the
// Poisson (ncp/2) mixture of I_y(df1/2 + j, df2/2), y = df1·x/(df2 + df1·x),
// over the fixed window of 601 indices around the mode, clamped to [0, 1];
// the sum above the mode ends as soon as no later term can change its double
// (for_poisson_window_to_final). From ncp = 2000 on the integral over the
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
