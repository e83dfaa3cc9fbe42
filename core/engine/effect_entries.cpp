/*
 * Finds the schema group whose canonical parameter is the effect parameter, and rebuilds the map
 * of entered numbers for an effect other than the one entered. solved_effect comes first, since
 * its result tells the other functions which ids belong to the effect. Those ids are erased from a
 * copy of the entered numbers and filled again from the method's from_canonical. The resulting map
 * can then be handed to converted_over, which converts one group from it.
 */
#include "core/engine/effect_entries.hpp"

#include <algorithm>
#include <utility>

#include "core/engine/canonical_param.hpp"

namespace sorvelt::engine {

std::optional<SolvedEffect> solved_effect(const EffectiveSchema& schema,
                                          const Canonicalised& canonical) {
    for (const ParameterisationGroup& group : schema.groups) {
        const auto id = canonical_param_of(schema.groups, group.id);
        // The first group that matches decides: if its variant is missing, the result is nullopt
        // and no later group is tried.
        if (!id || *id != schema.effect_param) continue;
        const auto chosen = canonical.chosen_variants.find(group.id);
        if (chosen == canonical.chosen_variants.end()) return std::nullopt;
        const ParameterisationVariant* variant = group.variant(chosen->second);
        if (variant == nullptr) return std::nullopt;
        // The group pointer refers into schema.groups, so the schema must outlive the result.
        SolvedEffect out{&group, variant, {}};
        for (const std::string& id : variant->params) {
            const ParamSpec* spec = schema.param(id);
            if (spec != nullptr && spec->group == group.id) out.entries.push_back(id);
        }
        return out;
    }
    return std::nullopt;
}

bool effect_entered(const SolvedEffect& effect, const Canonicalised& canonical) {
    return std::ranges::any_of(effect.entries,
                               [&](const std::string& id) { return canonical.as_entered.contains(id); });
}

IdMap<double> entries_without_effect(const SolvedEffect& effect, const Canonicalised& canonical) {
    IdMap<double> entries = canonical.as_entered;
    for (const std::string& id : effect.entries)
        entries.erase(id);
    return entries;
}

IdMap<double> entries_at_effect(const SolvedEffect& effect, const Method& method,
                                const Canonicalised& canonical, const IdMap<double>& nums) {
    IdMap<double> entries = entries_without_effect(effect, canonical);
    const Values at{nums, canonical.values.vectors,
                    Selection{canonical.chosen_variants, canonical.values.choices}};
    if (auto worked_back = method.from_canonical(effect.group->id, effect.variant->id, at)) {
        for (IdValue& value : *worked_back) {
            // An id outside the effect's own is dropped, so another group's number stays as
            // entered. An own id that is not given back stays absent, having been erased above.
            if (std::ranges::find(effect.entries, value.id) != effect.entries.end())
                entries.insert_or_assign(std::move(value.id), value.value);
        }
    }
    return entries;
}

std::expected<std::optional<double>, ComputeError> converted_over(
    const Method& method, const ParameterisationGroup& group,
    const ParameterisationVariant& variant, const IdMap<double>& entries,
    const Canonicalised& canonical, std::string_view effect_group) {
    // Only the numbers differ from the request: vectors, chosen variants and choices are those of
    // canonical.
    const Values view{entries, canonical.values.vectors,
                      Selection{canonical.chosen_variants, canonical.values.choices},
                      effect_group};
    return method.to_canonical(group.id, variant.id, view);
}

}  // namespace sorvelt::engine
