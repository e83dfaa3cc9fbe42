#pragma once
// The detectable-effect search: at the given sizes, the smallest departure
// of the method's effect parameter from its null, in the direction the test
// looks for, at which the power equals the target.
//
// effect_search prepares the plan from the method's null and the effect
// parameter's bounds in the effective schema; solve_effect probes the power
// next to the null (1e-9 away) to settle the direction under the frame,
// doubles the departure from 1e-9 until the power crosses the target (up to
// the bound, or 1e15 without one), halves towards an edge beyond which the
// method answers no power, and solves the crossing with Brent's method.
// About log2(effect/1e-9) evaluations, then Brent's; the root is as accurate
// as solver::brent makes it (1e-9 in the departure or 1e-12 in the power),
// and a root that Brent's 1e-9 leaves more than 1e-12 from the target in the
// power is refined by halving, so the power at the effect reported is never
// below its target by more than 1e-12.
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
