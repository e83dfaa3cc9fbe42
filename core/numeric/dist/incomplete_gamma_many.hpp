#pragma once
// The regularised lower incomplete gamma function and the chi-square law at
// one shape over many points, for sums over a quadrature's nodes: each entry
// is the very double gamma_inc_reg or chi2_cdf gives for it alone, the
// series and continued fractions of four points run side by side so that
// their divisions overlap.

#include <span>

namespace sorvelt::dist {

// out[i] = gamma_inc_reg(a, x[i]), bit for bit; out has x's size. Stops
// unless a > 0.
void gamma_inc_reg_many(double a, std::span<const double> x, std::span<double> out);

// out[i] = chi2_cdf(x[i], df), bit for bit; out has x's size. Stops unless
// df > 0.
void chi2_cdf_many(std::span<const double> x, double df, std::span<double> out);

}  // namespace sorvelt::dist
