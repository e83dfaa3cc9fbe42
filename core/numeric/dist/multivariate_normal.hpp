#pragma once
// Rectangle probabilities of correlated normals in up to four dimensions.

#include <cstddef>
#include <optional>
#include <span>

namespace sorvelt::dist {

// An extra condition on the first two coordinates of a rectangle:
// lower < a·X1 + b·X2 ≤ upper, with a, b > 0 and either bound possibly
// infinite.
struct LinearCut {
    double a;
    double b;
    double lower;
    double upper;
};

// P(lower < X ≤ upper, and the cut when given) for X standard normal with the
// d × d correlation matrix `correlation` (row-major, lower triangle read),
// d = upper.size() in 1…4. After a Cholesky factorisation the first two
// coordinates or, for d ≥ 3, the last two given the earlier ones form
// bivariate normal rectangles (bvn_cdf); the earlier ones are integrated on
// the probability scale w = Φ(z) by the 64-point Gauss–Legendre rule, split
// where the cut crosses the corners of the second coordinate's range (d = 4
// nests a second such integral). d = 1, and d = 2 without a cut, are closed
// forms (about 2e-16).
//
// Accuracy of the integrals against mvtnorm: about 1e-12 while every
// conditional range stays in the bulk of its law (finite limits within a
// few standard deviations, d = 3); where a range reaches far into a tail (an
// infinite limit, or d = 4 with an extreme earlier value) the integrand
// approaches its end value like a power of w near 0 or 1 and the fixed rule
// gives about 1e-6 (worst seen 6e-6). A node that rounds onto 0 or 1 lies in
// a piece narrower than about 1e-13 against that end: it holds less than
// 1e-15 of the mass and is left out. An empty first coordinate gives 0. Not
// clamped to [0, 1]. Stops for a dimension outside 1…4, mismatched lengths,
// a cut with d < 2 or a coefficient that is not positive, and a matrix that
// is not positive definite (a pivot not above 1e-14).
double mvn_probability(std::span<const double> lower, std::span<const double> upper,
                       std::span<const double> correlation, std::optional<LinearCut> cut = std::nullopt);

// True when d ≥ 1, the matrix has d² entries and its Cholesky factorisation
// finds every pivot above 1e-10 (stricter than mvn_probability's stop, so a
// matrix that passes here is safe there). Never stops.
bool mvn_is_regular(std::span<const double> correlation, std::size_t d);

}  // namespace sorvelt::dist
