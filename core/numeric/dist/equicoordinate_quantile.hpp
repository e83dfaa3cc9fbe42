#pragma once
// The common critical value of an equicoordinate normal test.

#include <cstddef>
#include <optional>
#include <span>

#include "core/numeric/dist/multivariate_normal.hpp"

namespace sorvelt::dist {

// c ≥ 0 with P(X_i ≤ c for all i) = p, or with two_sided P(|X_i| ≤ c for all
// i) = p, X standard normal with the d × d correlation matrix; a cut keeps
// its coefficients and takes the bounds (−∞, c] (two-sided (−c, c]). Exactly
// 48 halvings of [0, 12] over mvn_probability: within 12·2⁻⁴⁸ ≈ 4.3e-14 of
// the root of the computed probability (0 when p is reached at 0, 12 when it
// is not reached below 12), so within that probability's error divided by
// its slope: about 1e-13 for d = 2, 1e-10 for two-sided d = 3, about 1e-5
// where the probability reaches into tails (one-sided, or d = 4). The last
// result is remembered per thread under the bit patterns of the inputs, so a
// repeat costs one key comparison.
// Stops unless 0 < p < 1, and with mvn_probability's messages.
double mvn_equicoordinate_quantile(std::span<const double> correlation, std::size_t d, bool two_sided,
                                   std::optional<LinearCut> cut, double p);

}  // namespace sorvelt::dist
