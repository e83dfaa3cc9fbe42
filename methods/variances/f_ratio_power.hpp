#pragma once
// The F test of a ratio of two variances under each analysis frame, and the
// checks of the run's analysis settings that the variance-ratio designs share.

#include <expected>

#include "core/contract/analysis.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::variances {

// Power of the F test on the log variance reduction δ (negated when lower is
// better), ρ = e^(−d) the true σ²_T/σ²_R, F and Q the F law and quantile on
// (df1, df2) (df1 the test product's), Q̄ the upper quantile (Q̄(q) =
// Q(1 − q), taken from q itself), m = |margin|:
//   equality, one-sided   F(Q(α)/ρ) for d ≥ 0, 1 − F(Q̄(α)/ρ) for d < 0
//   equality, two-sided   F(Q(α/2)/ρ) + 1 − F(Q̄(α/2)/ρ)
//   superiority margin    F(Q(α)·e^(−m)/ρ)
//   non-inferiority       F(Q(α)·e^(m)/ρ)
//   equivalence           F(Q(α)·e^(m)/ρ) − F(Q̄(α)·e^(−m)/ρ), at least 0
// one_sided matters under equality only. Accuracy that of f_cdf and the
// quantiles, about 1e-14 absolute.
double f_ratio_frame_power(bool one_sided, const Analysis& analysis, double delta, double df1,
                           double df2);

// Refuses a lower-is-better direction ("direction"; the reduction already
// makes the smaller variability the better one), then an equivalence margin
// below 1e-12 in absolute value ("margin"), in that order.
std::expected<void, ComputeError> direction_check(const PowerContext& ctx);

// Under a margin frame, one-sided; under equality the choice "tails"
// (default "two_sided") read by z_approx::one_sided.
std::expected<bool, ComputeError> one_tail(const PowerContext& ctx);

}  // namespace sorvelt::variances
