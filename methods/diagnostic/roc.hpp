#pragma once
// The binormal ROC curve that the ROC-area methods share. Scores of the
// non-diseased and the diseased are normal; a is the distance between their
// means in units of the diseased SD and b the ratio of the non-diseased SD to
// the diseased one, so that the true-positive rate at the false-positive
// rate x is Φ(a + b·Φ⁻¹(x)). The area over the false-positive rates [e1, e2]
// is the integral over z from Φ⁻¹(e1) to Φ⁻¹(e2) of Φ(a + b·z)·φ(z); the
// whole curve's is Φ(a / √(1 + b²)).
//
// Variances and covariances here are those of estimated areas multiplied by
// the number of diseased participants (Obuchowski & McClish 1997); a caller
// divides by the diseased count at the size it evaluates. Pure functions.
//
// Accuracy: the partial area is an 8-panel, 64-point Gauss–Legendre sum
// over z clamped to ±8.5, within 3e-15 of R's integrate() and of the
// whole curve's closed form on the settings checked
// (tests/reference/roc_reference.inc); f and g are closed forms.

namespace sorvelt::diagnostic::roc {

// One test's curve with the derivatives of its area with respect to a (f)
// and to b (g), as the covariance of two areas takes it.
struct BinormalCurve {
    double a;
    double b;
    double f;
    double g;
};

// The area under the curve (a, b) over false-positive rates from lower to
// upper: 0 over an empty or inverted range after the clamping.
double partial_area(double a, double b, double lower, double upper);

struct Derivatives {
    double f;
    double g;
};
// The derivatives of that area with respect to a and to b; over the whole
// curve (lower ≤ 0 and upper ≥ 1) those of Φ(a/√(1 + b²)).
Derivatives f_g(double a, double b, double lower, double upper);

// The covariance of the areas of two tests read on the same participants,
// times the diseased count: R non-diseased per diseased, r_d and r_n the
// correlations of the two tests' scores among the diseased and among the
// non-diseased.
double binormal_covariance(const BinormalCurve& c1, const BinormalCurve& c2, double R, double r_d,
                           double r_n);

// The correlation of two areas estimated on the same participants, read
// from Hanley & McNeil's (1983) table by the average correlation r of the
// two tests' scores and their average area, interpolated linearly in both
// (and towards 0 below the first row, r = 0.02); r is clamped to [0, 0.9]
// and the area to [0.7, 0.975].
double hanley_mcneil_area_correlation(double r, double area);

}  // namespace sorvelt::diagnostic::roc
