#pragma once
// What the bridging studies share: a new region runs a two-group study to
// carry over the treatment effect D_O that an original study showed, and
// Zov, Hsueh and Chen's normal test compares the new region's estimate D_B
// with D_O, keeping the original study's own sampling variance in the
// comparison. With θ = D_B − D_O, the standard error of its estimate is
// s = √(V_O + v_BT/N_BT + v_BC/N_BC), V_O = v_OC/N_OC + v_OT/N_OT, so the
// power stays below a ceiling however large the bridging study grows.
//
// Accuracy: that of the normal law, about 1e-15 in power; powers and the
// least whole sizes agree with R's pnorm, qnorm and uniroot for both
// hypotheses (tests/reference/bridging_reference.inc).
//
// Nothing here keeps state: every function is pure and safe on any thread.

#include <expected>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/analysis.hpp"
#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::pharma::bridging_means {

// The size axis: the bridging study's subjects per group (its control group
// when the allocation is unequal).
inline constexpr std::string_view size_axis = "participants_per_arm";

// V_O from "original_size_treatment" and "original_size_control" (each
// missing when absent, and refused on "original_size_treatment" when either
// is below 1) and the original groups' variances.
std::expected<double, ComputeError> original_variance(const IdMap<double>& nums,
                                                      double variance_treatment,
                                                      double variance_control);

// (N_BT, N_BC) = (r·n, n), unrounded: n the size on the axis (missing when
// absent, refused below 1), r the allocation ratio (1 when absent).
std::expected<std::pair<double, double>, ComputeError> bridging_groups(const IdMap<double>& nums,
                                                                       const IdMap<double>& sizes);

// The power of the chosen "hypothesis" (non-inferiority by default) at θ,
// the standard error s and the margin, at the frame's one-sided level:
// Φ((θ + NIM)/s − z) for non-inferiority, the two one-sided tests'
// Φ((θ + E)/s − z) + Φ((E − θ)/s − z) − 1, never below 0, for equivalence.
// A margin that is not positive is refused first, then an unknown hypothesis.
std::expected<double, ComputeError> zov_power(const IdMap<std::string>& choices,
                                              const Analysis& analysis, double theta, double se,
                                              double margin);

// The power as the bridging study grows without bound (s down to the
// original study's standard error), with the reason it stops there: the
// difference lies on or beyond the margin when the ceiling is the level
// (within 1e-12), the original study's uncertainty otherwise. Nothing when
// the power is refused.
std::optional<SizeNote> zov_ceiling(const IdMap<std::string>& choices, const Analysis& analysis,
                                    double theta, double original_se, double margin);

// The canonical margin of the group "margin": f·|D_O| for the variant
// "fraction" (nothing without f or D_O), the entered margin for
// "difference"; any other variant is refused.
std::expected<std::optional<double>, ComputeError> margin_to_canonical(
    std::string_view variant, const Values& values, std::optional<double> original_difference);

// The variant's own entry from the canonical margin: f = NIM/|D_O| for
// "fraction" (nothing when D_O is unknown or zero), NIM for "difference".
std::optional<std::vector<IdValue>> margin_from_canonical(
    std::string_view variant, const Values& values, std::optional<double> original_difference);

}  // namespace sorvelt::pharma::bridging_means
