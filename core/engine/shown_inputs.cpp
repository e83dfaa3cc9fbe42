#include "core/engine/shown_inputs.hpp"

#include <algorithm>
#include <cmath>

#include "core/engine/assumption_rows.hpp"
#include "core/engine/entry_side.hpp"
#include "core/engine/variant_phases.hpp"

namespace sorvelt::engine {

namespace {

ShownEffect shown_in_variant(const EffectiveSchema& schema, const Canonicalised& canonical,
                             const Method& method, double x) {
    const std::string id(method.effect_param());
    const ParamSpec* own = schema.param(id);
    ShownEffect plain{own ? own->label : std::string(), x};
    const auto group = effect_group_of(schema);
    if (!group) return plain;
    const auto chosen = canonical.chosen_variants.find(*group);
    const auto g = std::ranges::find(schema.groups, *group, &ParameterisationGroup::id);
    if (chosen == canonical.chosen_variants.end() || g == schema.groups.end()) return plain;
    const ParameterisationVariant* variant = g->variant(chosen->second);
    if (variant == nullptr || std::ranges::find(variant->params, id) != variant->params.end())
        return plain;

    IdMap<double> nums = canonical.values.nums;
    nums.insert_or_assign(id, x);
    for (const auto& [entered, value] : canonical.as_entered)
        nums.try_emplace(entered, value);
    const Selection selection{canonical.chosen_variants, canonical.values.choices};
    const Values values{nums, canonical.values.vectors, selection};
    const auto expressed = method.from_canonical(*group, chosen->second, values);
    if (!expressed || expressed->empty() || !std::isfinite(expressed->front().value)) return plain;
    const IdValue& shown = expressed->front();
    // The effect is searched for: its group is not converted, as while the
    // entries were read.
    const Values entries{canonical.as_entered, canonical.values.vectors, selection, *group};
    const Conversion conversion{method, *group, chosen->second, entries};
    const ParamSpec* spec = schema.param(shown.id);
    return {spec ? spec->label : plain.label,
            on_entry_side(conversion, id, values, shown.id, shown.value)};
}

}  // namespace

std::string shown_margin_label(const EffectiveSchema& schema, const Canonicalised& canonical) {
    const ParamSpec* margin = schema.param("margin");
    return margin ? row_label(schema, *margin, canonical) : std::string();
}

ShowEffect effect_as_entered(const EffectiveSchema& schema, const Canonicalised& canonical,
                             const Method& method) {
    return [&schema, &canonical, &method](double x) {
        return shown_in_variant(schema, canonical, method, x);
    };
}

}  // namespace sorvelt::engine
