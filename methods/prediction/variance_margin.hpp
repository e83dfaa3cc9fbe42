#pragma once
// The multiplicative margin of error of a normal residual standard
// deviation estimated on nu (real) degrees of freedom at level 1 − alpha:
// the larger of √(χ²(1 − α/2; ν)/ν) and √(ν/χ²(α/2; ν)), the reach of the
// chi-square interval above and below the estimate. The larger ignores an
// operand that is not a number.

namespace sorvelt::prediction {

double variance_margin(double nu, double alpha);

}  // namespace sorvelt::prediction
