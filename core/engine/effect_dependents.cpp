/*
 * Keeps the canonical values that depend on the effect in step with the effect being tried. The
 * factory picks out the groups concerned once, before the search, and update then rewrites their
 * values in the caller's map for each effect. The record holds pointers to the schema, method and
 * canonical values, and update changes nothing in it.
 */
#include "core/engine/effect_dependents.hpp"

#include <algorithm>
#include <cmath>

#include "core/engine/canonical_param.hpp"
#include "core/engine/conversion_refusals.hpp"

namespace sorvelt::engine {

std::optional<EffectDependents> EffectDependents::of(const EffectiveSchema& schema,
                                                     const Method& method,
                                                     const Canonicalised& canonical) {
    if (canonical.effect_dependents.empty()) return std::nullopt;
    const std::optional<SolvedEffect> effect = solved_effect(schema, canonical);
    if (!effect) return std::nullopt;
    EffectDependents out(schema, method, canonical, *effect);
    for (const ParameterisationGroup& group : schema.groups) {
        if (!canonical.effect_dependents.contains(group.id)) continue;
        const auto id = canonical_param_of(schema.groups, group.id);
        if (!id) continue;
        // The group and variant are kept as pointers into the schema, the canonical id as a copy.
        out.dependents_.push_back(
            {&group, group.variant(canonical.chosen_variants.at(group.id)), std::string(*id)});
    }
    return out;
}

std::expected<void, ComputeError> EffectDependents::update(IdMap<double>& nums) const {
    // Worked back once before the loop, so a value written for one group cannot alter the entries
    // the next is converted over.
    const IdMap<double> entries = entries_at_effect(effect_, *method_, *canonical_, nums);
    for (const Dependent& d : dependents_) {
        const auto value = converted_over(*method_, *d.group, *d.variant, entries, *canonical_,
                                          effect_.group->id);
        if (!value) return std::unexpected(value.error());
        if (!*value)
            return std::unexpected(unconverted(*schema_, *d.variant, d.canonical, *canonical_));
        if (!std::isfinite(**value))
            return std::unexpected(not_finite(*schema_, *d.variant, d.canonical, *canonical_));
        // Groups converted before a refusal have already been written, so after an error nums may
        // hold values from two effects.
        nums.insert_or_assign(d.canonical, **value);
    }
    return {};
}

}  // namespace sorvelt::engine
