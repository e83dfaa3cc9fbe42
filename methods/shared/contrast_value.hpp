#pragma once
// The value of a contrast of group means, ψ = Σ cᵢ·μᵢ. Its terms cancel when
// the means are equal, and the coefficients' own rounding (a trend's
// −3/√20, …, 3/√20) leaves a residue such as −2.22045e-16: within the
// rounding of its terms, n units in the last place of Σ |cᵢ·μᵢ|, the value
// is zero, so that equal means have no contrast to detect.

#include <span>

namespace sorvelt::contrasts {

// The lists have the same length.
double contrast_value(std::span<const double> coefficients, std::span<const double> means);

}  // namespace sorvelt::contrasts
