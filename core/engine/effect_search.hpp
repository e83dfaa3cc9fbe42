#pragma once
// The detectable-effect search: at the given sizes, the smallest departure
// of the method's effect parameter from its null, in the direction the test
// looks for, at which the power equals the target.
//
// effect_search prepares the plan from the method's null and the effect
// parameter's bounds in the effective schema; solve_effect probes the power
// next to the null (1e-9 away) to settle the direction under the frame,
// doubles the departure from 1e-9 until the power crosses the target (up to
// the bound, or 1e15 without one, and beyond 1e15 while the power still
// moves), halves towards an edge beyond which the method answers no power,
// and solves the crossing with Brent's method.
//
// A design whose own scale is finer than 1e-9 (a standard deviation of 1e-9,
// a target 1e-10 above the level of a test whose power leaves the level at
// 0.4 per unit of effect) has its power past the target already at 1e-9.
// The search then reads the power at no effect: past the target there too,
// there is no effect to find, and a refusal quotes that power as computed
// there. Otherwise it steps towards the null by a factor of 1000 at a time,
// down to where a step no longer moves the effect or the power, to the first
// power back on the null's side of the target, and doubles from there. The
// crossing is then solved in units of the step before (1000 times the
// start) and in the power's change over that step, so that Brent's
// tolerances are as fine against the design's own scale as they are against
// a scale of 1: a design entered in other units detects the same effect in
// those units, to 1e-9 of it, and a target 1e-11 above the level its effect
// to what the rounding of a power near the level leaves (about 1e-5 of it).
// Where the first step is not past the crossing none of this runs, and the
// answer is the one a search from 1e-9 always gave.
//
// Cost: about log2(effect/1e-9) evaluations of the power, a quarter of them
// while the power stays on the first step's side, then Brent's (17 in all
// for a t test's 0.2 SD at 527 per arm); from a finer start, one more at no
// effect and one per factor of 1000 stepped, then at most six to bracket
// the crossing and Brent's (11 in all at an SD of 4e-11). The root is as accurate as
// solver::brent makes it (1e-9 in the departure, in its unit, or 1e-12 in
// the power, in its change), and a root that Brent's 1e-9 leaves more than
// 1e-12 from the target in the power is refined by halving, so the power at
// the effect reported is never below its target by more than 1e-12.
//
// A design whose own scale is coarser (a standard deviation of 2e16, in
// femtograms) has its power short of the target still at 1e15. Where the
// parameter leaves room beyond it, the walk goes on only if the power there
// still moves towards the target (by more than 1e-9 over the last doubling)
// or has not yet left its value next to the null (by more than 1e-6): it
// multiplies the departure by 16 at a time, by 65536 while the power has
// not left that value or after eight steps of 16 that still move, up to the
// bound or half the largest double. It stops at the step that crosses the
// target, where it goes back by doublings; at a power that moves by no more
// than 1e-9 over a step (a plateau, quoted as the power's limit, or a peak,
// looked for along the logarithm of the departure); at the method's edge (a
// refusal, or a power it cannot compute finitely, its arithmetic
// overflowing); or at the farthest departure, which the refusal then names.
// A crossing beyond 1e15 is solved in units of its bracket's lower end, so
// that there too a design entered in other units detects the same effect in
// them to 1e-9 of it (at 86 per arm, 9.94286466e15 at an SD of 2e16 and
// 4.97143233e299 at 1e300). A power that rises and falls back to its value
// next to the null between two steps of 65536 is not seen.
//
// Cost beyond 1e15: none where the power settles short of it (a target out
// of reach of a power that levels off); otherwise, after the hundred or so
// evaluations of the walk to 1e15, a dozen to bracket and solve a crossing
// (113 in all at an SD of 2e16 for 86 per arm), 61 for a power that never
// leaves its value next to the null, and at most eight plus the leaps to
// the farthest departure for one that creeps on.
//
// The method's null says on which side of it the departures of interest lie
// (above unless it says below); a method without a null on its scale is
// searched from 0, upward.

#include <expected>
#include <functional>
#include <span>

#include "core/base/id_map.hpp"
#include "core/contract/method.hpp"
#include "core/engine/evaluation.hpp"
#include "core/engine/power_diagnosis.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"

namespace sorvelt::engine {

struct EffectPlan {
    // Whether the effect parameter has a maximum, and maximum − null.
    bool has_max = false;
    double room_above = 0.0;
    // Whether it has a minimum, and null − minimum.
    bool has_min = false;
    double room_below = 0.0;
    double null = 0.0;
    // +1 or −1: the direction in which the search leaves the null.
    double sign = 1.0;
    // Whether solve_effect probes next to the null to settle the direction;
    // not when the null sits on the minimum.
    bool probe = true;
    // The bounds themselves, which a refusal quotes as they stand rather
    // than as null + room.
    double maximum = 0.0;
    double minimum = 0.0;

    bool operator==(const EffectPlan&) const = default;
};

// Cannot fail: a parameter that is missing from the schema, or is neither a
// real nor an integer, leaves the plan without bounds. nums are the
// request's canonical numbers, which the kernel's null may be read from.
EffectPlan effect_search(std::span<const ParamSpec> params, const Method& kernel,
                         Direction direction, const IdMap<double>& nums = {});

// How a refusal shows the effect parameter at a value: in the field the user
// entered the effect in. Empty: as the value itself, unlabelled.
using ShowEffect = std::function<ShownEffect(double)>;

// The effect (null + departure, before the modifiers' effect scale) at which
// the power at these sizes equals target_power; no_solution
// "detectable_effect" (power_diagnosis.hpp) when there is no smallest effect,
// when the equivalence power at no difference is already short of the
// target, when the bound sits on the null, or when no admissible effect
// reaches the target: then the highest power reached and where, shown by
// show. The method refusing an effect as invalid, or failing to compute its
// power (no_solution), marks the edge of the effects searched.
std::expected<double, ComputeError> solve_effect(const Evaluation& at, double target_power,
                                                 const IdMap<double>& sizes, const EffectPlan& plan,
                                                 const ShowEffect& show = {});

}  // namespace sorvelt::engine
