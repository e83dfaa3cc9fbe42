/*
 * Chains the modifiers' rewrites so that each one starts from the values its predecessors
 * committed, and gathers their warnings and derived ids in the same record.
 */
#include "core/engine/transform.hpp"

namespace sorvelt::engine {

std::expected<std::vector<Warning>, ComputeError> transform_values(
    const Modifier& modifier, CanonicalSet& values, std::string_view effect_param,
    std::span<const SizeAxis> axes) {
    CanonicalSet copy = values;
    auto warnings = modifier.transform(copy, effect_param, axes);
    if (warnings) values = std::move(copy);
    return warnings;
}

std::expected<void, ComputeError> apply_transforms(std::span<const Modifier* const> modifiers,
                                                   Canonicalised& canonical,
                                                   std::string_view effect_param,
                                                   std::span<const SizeAxis> axes) {
    for (const Modifier* modifier : modifiers) {
        auto warnings = transform_values(*modifier, canonical.values, effect_param, axes);
        // Nothing is rolled back here: the warnings and derived ids of the modifiers that
        // succeeded stay in canonical beside their values, while the failing one adds neither.
        if (!warnings) return std::unexpected(std::move(warnings.error()));
        for (Warning& w : *warnings)
            canonical.warnings.push_back(std::move(w));
        for (std::string_view id : modifier->derives())
            canonical.derived_ids.emplace(id);
    }
    return {};
}

}  // namespace sorvelt::engine
