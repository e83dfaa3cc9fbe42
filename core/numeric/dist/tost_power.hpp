#pragma once
// The power of two one-sided t tests (TOST) of equivalence.

namespace sorvelt::dist {

// The probability that both one-sided level-alpha t tests of
// −margin < effect < margin reject: |estimate| < margin − t·ŝ with the
// estimate normal (mean effect, standard deviation se), ŝ = se·s,
// s = √(χ²_df/df) independent of it, t = t_quantile(1 − alpha, df). By the
// difference of two noncentral t distribution functions when rejection is
// possible over the whole support of s, otherwise by a 32-point
// Gauss–Legendre integral over s normalised by the integrated density.
// 0 for a non-finite or non-positive se or margin, or df not above 0.
double tost_t_power(double effect, double se, double df, double margin, double alpha);

namespace detail {

// The integral form alone, over the whole support even where the closed form
// would apply; exposed so that tests can compare the two.
double tost_t_power_by_quadrature(double effect, double se, double df, double margin, double alpha);

}  // namespace detail

}  // namespace sorvelt::dist
