#pragma once
// The F law.

namespace sorvelt::dist {

// P(F ≤ x) = I_y(df1/2, df2/2), y = df1·x/(df2 + df1·x); 0 for x ≤ 0 and 1
// when df1·x is infinite. Accuracy of beta_inc_reg, plus about 1e-16/(1 − y)
// relative on an upper tail close to 0. From 1e6 degrees of freedom on
// either side, the mixture over the chi law of the larger side of the
// regularised incomplete gamma of the other (64 Gauss–Legendre points),
// about 1e-15 relative, checked against mpmath up to 1e20 degrees of freedom.
// Stops unless df1, df2 > 0.
double f_cdf(double x, double df1, double df2);

// x with P(F ≤ x) = p from the beta quantile u (capped at 1 − 2⁻⁵²) as
// df2·u/(df1·(1 − u)); accuracy of beta_quantile_reg, plus about
// 1e-16/(1 − u) relative from the rounding of 1 − u. Each thread remembers
// its recent quantiles (256 slots keyed by the bit patterns of p, df1 and
// df2), so a repeated triple, such as the critical value at a size a search
// has tried before, is answered from memory with the same double. From 1e6
// degrees of freedom on either side, the mixture's root by halving a
// bracket around the chi-square limit of the smaller side, down to
// neighbouring doubles (about 1e-15 relative). Stops unless 0 < p < 1 and
// df1, df2 > 0.
double f_quantile(double p, double df1, double df2);

}  // namespace sorvelt::dist
