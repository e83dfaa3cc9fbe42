#pragma once
// The noncentral chi-square law.

namespace sorvelt::dist {

// P(χ'² ≤ x) with df degrees of freedom and noncentrality ncp: the Poisson
// (ncp/2) mixture of central chi-square distribution functions over the fixed
// window of 601 indices around the mode, clamped to [0, 1]; the sum above the
// mode ends as soon as no later term can change its double
// (for_poisson_window_to_final). From ncp = 2000 on, where that window holds
// less than ±9.5 standard deviations of the weights, the integral over the
// index of poisson_window.hpp (96 incomplete gammas whatever ncp, about 1e-15
// absolute). Central when ncp = 0; 0 for x ≤ 0, and for finite x when
// ncp = ∞. Stops unless df > 0 and ncp ≥ 0.
double ncchi2_cdf(double x, double df, double ncp);

namespace detail {
// ncchi2_cdf summed over the whole window (below ncp = 2000), never ended
// early; the reference the early end is tested against.
double ncchi2_cdf_over_whole_window(double x, double df, double ncp);
}  // namespace detail

}  // namespace sorvelt::dist
