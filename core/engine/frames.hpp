#pragma once
// Power of a z or a t test under the run's analysis frame, from an effect, its
// standard error and, for t, the degrees of freedom. Every method whose test
// statistic is normal or Student t ends here, so that equality, superiority by
// a margin, non-inferiority and equivalence, the level and the direction of
// benefit are treated alike.
//
// The effect is oriented first: under lower_better it is negated, so that a
// positive effect is always a benefit. Margin frames are one-sided at alpha;
// equality is two-sided at alpha/2 in each tail and both tails count.
//
//   frame            normal_frame_power                 t_frame_power
//   equality         Φ(e/se − z) + Φ(−e/se − z),        1 − T(t; df, e/se) + T(−t; df, e/se),
//                    z = z(1 − α/2)                     t = t(1 − α/2, df)
//   superiority m    Φ((e − m)/se − z), z = z(1 − α)    1 − T(t; df, (e − m)/se), t = t(1 − α, df)
//   non-inferiority  Φ((e + m)/se − z)                  1 − T(t; df, (e + m)/se)
//   equivalence m    Φ((m − e)/se − z) + Φ((e + m)/se − z) − 1,   the two-one-sided-tests power
//                    floored at 0 (not a number gives 0)          of dist::tost_t_power
//
// Accuracy is that of the laws underneath: about 1e-15 relative for the normal
// forms, about 1e-13 absolute for the noncentral t forms.
//
// Neither function reports an error: the caller validates its inputs (a
// level with a representable 1 − α/2, see usable_alpha; df > 0) and the
// engine checks the returned power. Each call costs at most one quantile and
// two distribution evaluations and allocates nothing.

#include <optional>

#include "core/contract/analysis.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::engine {

double normal_frame_power(const Analysis& analysis, double effect, double se);

double t_frame_power(const Analysis& analysis, double effect, double se, double df);

// The smallest level whose critical values are computed, 2⁻⁵³: the upper
// quantiles are taken from the tail itself and checked against mpmath down
// to its half, 2⁻⁵⁴.
inline constexpr double smallest_usable_alpha = 0x1p-53;

// invalid_parameter on "alpha" for a level whose critical values are not
// computed: one not inside (0, 1), or one at or below 2⁻⁵³. Nothing for a
// usable level.
std::optional<ComputeError> usable_alpha(const Analysis& analysis);

// invalid_parameter on "alpha" for a level below `smallest`: the smallest
// level at which a law whose tail is known only to an absolute error ε
// still gives a method's power to within 1e-6. The critical value moves by
// ε over the null density there, and the power by ε times the ratio of the
// alternative's density to the null's, about 1/α at a level α: so a law
// states 1e6·ε, rounded up to a power of ten, as its smallest level.
// Nothing at or above it. The refusal quotes the level in the shortest
// digits that a unit conversion's rounding cannot tell from it: a level
// worked out as 0.999 × 1e-6, 9.989999999999999e-7, is 0.000000999.
std::optional<ComputeError> level_within_reach(double alpha, double smallest);

}  // namespace sorvelt::engine
