/*
 * Multiplies the scales reported by the modifiers into one factor and uses it to pull the effect
 * in a map of numbers toward its null. The factor from effect_scale_of is meant for scale_effect,
 * which looks up the effect and its null and leaves the arithmetic to scaled_effect.
 */
#include "core/engine/effect_scale.hpp"

#include <string>

#include "core/i18n/arg.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::engine {

std::expected<double, ComputeError> effect_scale_of(std::span<const Modifier* const> modifiers,
                                                    const CanonicalSet& values) {
    double scale = 1.0;
    for (const Modifier* modifier : modifiers) {
        const std::optional<double> s = modifier->effect_scale(values);
        if (!s) continue;
        // Written so that NaN fails too.
        if (!(*s > 0.0 && *s <= 1.0)) {
            const std::string id(modifier->id());
            return std::unexpected(ComputeError::invalid_parameter(
                id, i18n::render("core.effect.refusal.scale",
                                 "modifier `{modifier}` reports an effect scale of {scale}; it "
                                 "must be greater than 0 and at most 1",
                                 {{"modifier", i18n::Arg::from(id)},
                                  {"scale", i18n::Arg::real(*s)}})));
        }
        // Scales of 0.9 and 0.8 give 0.72; a modifier that reports none leaves the product as it
        // was.
        scale *= *s;
    }
    return scale;
}

double scaled_effect(double effect, std::optional<EffectNull> null, double scale) {
    if (!null || null->value == 0.0) return scale * effect;
    // A ratio of 1.5 with null 1 and scale 0.8 becomes 1 + 0.8 · 0.5 = 1.4.
    return null->value + scale * (effect - null->value);
}

void scale_effect(IdMap<double>& nums, const Method& method, double scale) {
    if (!(scale < 1.0)) return;
    const auto it = nums.find(method.effect_param());
    if (it == nums.end()) return;
    // The null is read while nums still holds the undiluted effect. The write is in place, so a
    // second call would dilute again.
    it->second = scaled_effect(it->second, method.effect_null_at(nums), scale);
}

}  // namespace sorvelt::engine
