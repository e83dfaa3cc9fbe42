/*
 * Settles everything that must be fixed before a design can be evaluated, as one straight sequence
 * in which each step reads what the earlier ones left in the canonical values or in the result
 * being built. A failure returns that step's error and no Preparation, though the canonical values
 * may already have been transformed by then.
 */
#include "core/engine/preparation.hpp"

#include "core/engine/analysis_settings.hpp"
#include "core/engine/effect_scale.hpp"
#include "core/engine/transform.hpp"
#include "core/engine/wrap_kernel.hpp"

namespace sorvelt::engine {

std::expected<Preparation, ComputeError> prepare(const Method& kernel,
                                                 std::span<const Modifier* const> modifiers,
                                                 const EffectiveSchema& schema,
                                                 Canonicalised& canonical) {
    if (auto transformed =
            apply_transforms(modifiers, canonical, kernel.effect_param(), schema.size_axes);
        !transformed)
        return std::unexpected(std::move(transformed).error());
    // A reference, not a copy, taken once the transforms have succeeded, so every read below sees
    // the transformed values.
    const CanonicalSet& v = canonical.values;

    const auto alpha = analysis_alpha(kernel.reads_alpha(), v.nums);
    if (!alpha) return std::unexpected(alpha.error());
    const auto direction = direction_of(v.choices);
    if (!direction) return std::unexpected(direction.error());
    Preparation out;
    out.analysis = Analysis{Frame::equality(), *alpha, *direction};
    // Each modifier is handed the settings as the ones before it left them, so the order of the
    // span can matter.
    for (const Modifier* modifier : modifiers) {
        if (auto adjusted = modifier->analysis(v, out.analysis); !adjusted)
            return std::unexpected(std::move(adjusted).error());
    }
    const auto scale = effect_scale_of(modifiers, v);
    if (!scale) return std::unexpected(scale.error());
    out.effect_scale = *scale;

    // Built only now because wrapping needs the adjusted analysis and the final effect scale.
    const WrapContext context{v, canonical.as_entered, canonical.chosen_variants, out.analysis,
                              out.effect_scale};
    auto running = wrap_kernel(modifiers, kernel, context);
    if (!running) return std::unexpected(std::move(running).error());
    out.running = std::move(*running);
    return out;
}

}  // namespace sorvelt::engine
