#pragma once
// The power of the exact F-tests of the reliability coefficients (Feldt's
// test of coefficient alpha, Walter, Eliasziw and Donner's test of the
// intraclass correlation): under the alternative the statistic, divided by
// what it estimates, follows F on (df1, df2), so each critical value of the
// null is met at that quantile times the ratio r of the null's expectation to
// the alternative's.

namespace sorvelt::correlation::scaled_f {

// One-sided upwards 1 − F(F⁻¹(1 − α)·r), downwards F(F⁻¹(α)·r); two-sided
// the two tails at α/2 added.
double power(double r, double df1, double df2, double alpha, bool one_sided, bool upward);

}  // namespace sorvelt::correlation::scaled_f
