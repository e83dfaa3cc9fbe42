/*
 * Turns prior values into the canonical numbers the inner power reads, reusing two working maps
 * across calls. Each call to at first undoes what earlier calls wrote, then makes the assignments,
 * converts the effect if it was entered in another spelling, and scales it last. power_along runs
 * one such evaluation for a single slot.
 */
#include "modifiers/assured_workspace.hpp"

#include <cmath>

#include "core/engine/effect_scale.hpp"
#include "core/numeric/sim/simulation.hpp"

namespace sorvelt::modifiers {

bool stopped(const PowerContext& ctx) {
    return ctx.cancelled() || (ctx.simulation != nullptr && ctx.simulation->cancelled());
}

AssuredWorkspace::AssuredWorkspace(const AssuredSetup& setup, const Method& inner,
                                   const PowerContext& ctx)
    : setup_(setup),
      inner_(inner),
      ctx_(ctx),
      canonical_(ctx.nums),
      entered_(setup.entered),
      effect_(inner.effect_param()) {}

// An id absent from the base map is erased, so that a value left by an earlier assignment cannot
// linger.
void AssuredWorkspace::restore(const std::string& id) {
    if (const auto base = ctx_.nums.find(id); base != ctx_.nums.end()) {
        canonical_.insert_or_assign(id, base->second);
    } else {
        canonical_.erase(id);
    }
    if (const auto base = setup_.entered.find(id); base != setup_.entered.end()) {
        entered_.insert_or_assign(id, base->second);
    } else {
        entered_.erase(id);
    }
}

std::expected<const IdMap<double>*, ComputeError> AssuredWorkspace::at(
    std::span<const Assignment> assignments) {
    // The conversion and the scale below rewrite the effect, and an earlier
    // call may have set any slot's parameter.
    restore(effect_);
    for (const Slot& slot : setup_.slots)
        restore(slot.param_id);

    for (const Assignment& a : assignments) {
        // The conversion reads the entered numbers, so each assignment goes there; a spelling
        // field reaches the canonical map only through the converted effect.
        entered_.insert_or_assign(a.slot->param_id, a.value);
        if (!a.slot->on_spelling_field) canonical_.insert_or_assign(a.slot->param_id, a.value);
    }
    if (setup_.spelling) {
        const auto& [group, variant] = *setup_.spelling;
        const Values view{entered_, ctx_.vectors, Selection{setup_.variants, ctx_.choices}};
        const auto converted = inner_.to_canonical(group, variant, view);
        if (!converted) return std::unexpected(converted.error());
        if (!*converted) return std::unexpected(ComputeError::missing_parameter(effect_));
        canonical_.insert_or_assign(effect_, **converted);
    }
    // Scaling follows the conversion, which would overwrite it. It works in place, so without the
    // restore above the scale would compound from call to call.
    engine::scale_effect(canonical_, inner_, setup_.effect_scale);
    return &canonical_;
}

std::expected<double, ComputeError> AssuredWorkspace::power_along(const Slot& slot, double value) {
    const Assignment assignment{&slot, value};
    const auto nums = at({&assignment, 1});
    if (!nums) return std::unexpected(nums.error());
    const auto power = inner_.power(ctx_.with_nums(**nums));
    if (!power) {
        // A rejected value becomes 0 so that a search along the prior can go on past it.
        if (std::holds_alternative<ComputeError::InvalidParameter>(power.error().kind)) return 0.0;
        return power;
    }
    // Must come before the clamp, which would pass NaN on and make infinity a power of 1.
    if (!std::isfinite(*power)) return 0.0;
    return clamp_unit(*power);
}

}  // namespace sorvelt::modifiers
