#pragma once
// The noncentral t law for noncentralities so large that its Poisson series
// would need thousands of terms: integral forms whose work does not grow
// with the noncentrality.

namespace sorvelt::dist::detail {

// From this |δ| on nct_cdf answers from nct_cdf_large_shift: the series'
// window grows like 24·|δ| terms (the far tail's each with two fresh
// incomplete betas), while Φ(−40) is below the smallest double.
inline constexpr double large_shift = 40;

// From these degrees of freedom on, whatever δ, it does too: the series'
// incomplete betas lose about 1e-16·df there (Student's t switches at the same
// point).
inline constexpr double large_shift_df = 1e6;

// P(T ≤ t) for t ≥ 0, and |δ| ≥ 40 or df ≥ 1e6, with T = (Z + δ)/S,
// S = √(χ²_df/df):
//   δ ≤ −40   1: P(T > t) ≤ Φ(δ) is below the smallest double;
//   df ≤ 100  E[P(S ≥ (Z + δ)/t)] by the 64-point normal rule on [−8, 8]
//             (normalised by its weights), the chi tail from gamma_inc_upper_reg;
//             the kink at Z = −δ lies outside the rule;
//   df > 100  E[Φ(tS − δ)] over S in 1 ± 12/√(2·df), the chi density in
//             the centred form (df − 1)·log1pmx(w) − w − (df/2)·w², w = S − 1,
//             normalised by its own integral: 64-point rules on the part where
//             tS − δ < −10 (Φ taken as 0), on the step −10 ≤ tS − δ ≤ 10 in
//             the variable tS − δ = (t − δ) + t·w, and on the rest (Φ as 1).
// About 1e-14 absolute (2e-16 for df > 100) against the integral at 40 digits,
// for δ from 40 to 1e17 and df from 0.5 to 1e33; within 1e-12 of the series
// at the switch, which is the series' own accuracy there. 64 evaluations of
// the incomplete gamma, or at most 192 of Φ and the chi density, whatever δ.
double nct_cdf_large_shift(double t, double df, double delta);

}  // namespace sorvelt::dist::detail
