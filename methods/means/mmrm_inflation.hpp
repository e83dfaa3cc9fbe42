#pragma once
// The variance of a two-arm longitudinal trial's last-visit mean under
// monotone dropout, analysed by a mixed model that uses every visit (Lu, Luo
// and Chen 2008): a participant whose last measurement is at visit d carries
// the information R_d⁻¹ about the first d visits, R_d the leading d × d
// block of the visits' correlation matrix. Summing the patterns' information,
// weighted by the fraction w_d = r_d − r_(d+1) of participants in each, and
// inverting gives the variance of the last visit per participant in units of
// σ²: the inflation factor φ, 1 with complete retention and 1/r_K without
// correlation.
//
// Accuracy: φ to about 1e-14 relative for well-conditioned correlation
// matrices; agrees with R's solve() to 1e-12 for profiles up to 12 visits
// (tests/reference/mmrm_rate_of_change_reference.inc).

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace sorvelt::means::mmrm {

using Matrix = std::vector<std::vector<double>>;

// The inverse of a symmetric positive-definite matrix through its Cholesky
// factor L (only the lower triangle is read): A⁻¹ = (L⁻¹)ᵀ L⁻¹. Nothing when
// a pivot is not positive (no tolerance); an empty matrix inverts to itself.
std::optional<Matrix> invert_spd(const Matrix& a);

// φ for the retention r_1 … r_K in visit order, under compound symmetry
// when structure is exactly "compound_symmetry" and the first-order
// autoregression (ρ^|i − j|) otherwise. Nothing for no visits, a pattern
// whose correlation block is not positive definite (ρ = 1), or information
// that cannot be inverted (every weight skipped, a profile ending at 0).
//
// Every pattern's block is a leading block of one correlation matrix, whose
// Cholesky factor and its inverse M hold every block's as their leading
// parts: R_d⁻¹[v][s] = Σ_{i<d} M[i][v]·M[i][s]. The information is then
// Σ_i W_i·M[i][v]·M[i][s] with W_i the weight of the patterns reaching past
// visit i, one factorisation in all: K³ work rather than K⁴.
std::optional<double> inflation_factor(std::span<const double> retention,
                                       std::string_view structure, double correlation);

}  // namespace sorvelt::means::mmrm
