#pragma once
// The power of a Wald z test, on which the logistic, Poisson and Cox
// mediation powers of the family rest.

namespace sorvelt::regression {

// The power of a z test whose statistic, in units of its standard error
// under the null hypothesis, is normal with mean `shift` and standard
// deviation `spread` under the alternative. One-sided, with z = Φ⁻¹(1 − α),
// the test rejects in the direction of the shift (upper tail for shift ≥ 0):
// 1 − Φ((z − shift)/spread), or Φ((−z − shift)/spread) for shift < 0.
// Two-sided, with z = Φ⁻¹(1 − α/2), both tails count:
// Φ((−z − shift)/spread) + 1 − Φ((z − shift)/spread). Returned as computed,
// without clamping; callers keep 0 < α < 1 and pass a positive spread.
double wald_power(bool one_sided, double shift, double spread, double alpha);

}  // namespace sorvelt::regression
