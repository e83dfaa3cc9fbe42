#pragma once
// The noncentral chi-square law.

namespace sorvelt::dist {

// P(χ'² ≤ x) with df degrees of freedom and noncentrality ncp: the Poisson
// (ncp/2) mixture of central chi-square distribution functions over the fixed
// window of 601 indices around the mode, clamped to [0, 1]. Central when
// ncp = 0; 0 for x ≤ 0. Stops unless df > 0 and ncp ≥ 0.
double ncchi2_cdf(double x, double df, double ncp);

}  // namespace sorvelt::dist
