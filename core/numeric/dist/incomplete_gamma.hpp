#pragma once
// The regularised lower incomplete gamma function.

namespace sorvelt::dist {

// P(a, x) by its power series when x < a + 1 and by the modified-Lentz
// continued fraction of Q otherwise, clamped to [0, 1]. Relative error about
// (|a·ln x| + |x| + 30)·1e-16 (from e^(a ln x − x − ln Γ(a))); in the
// continued-fraction region a small Q = 1 − P is known only to about 1e-16
// absolute. 0 for x ≤ 0. ln Γ(a) is kept in a per-thread memo of the last
// shape used. From a = 1000 on, where that error passes 1e-12 and the terms
// needed grow like 12·√a, Temme's uniform expansion instead
// (incomplete_gamma_large.hpp, about 2e-16 in the bulk), so the work is
// bounded for any arguments; across the switch the two agree to the series'
// error there.
// Stops unless a > 0.
double gamma_inc_reg(double a, double x);

// Q(a, x) = 1 − P(a, x) by the same series and continued fraction, the
// fraction's value taken directly so that a small upper tail keeps its
// relative accuracy; 1 for x ≤ 0. Stops unless a > 0.
double gamma_inc_upper_reg(double a, double x);

// The relative error gamma_inc_reg and gamma_inc_upper_reg state at (a, x)
// for the tail they compute directly (P below a + 1, Q above it), or, from
// the large shapes on, that of Temme's expansion: what a search that decides
// sides without evaluating allows for.
double gamma_inc_stated_error(double a, double x);

}  // namespace sorvelt::dist
