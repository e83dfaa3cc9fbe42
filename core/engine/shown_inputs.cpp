/*
 * Converts canonical values back into the field the user filled in, so messages speak in the
 * user's terms. The effect and the precision target both go through expressed_in_variant, which
 * puts the value among the other numbers and asks the method's from_canonical; the effect is then
 * also moved to the side of the entry. Whenever no conversion applies, the callers fall back to
 * the canonical parameter's own label and value. The functions returned here hold references to
 * the schema's data, the canonical values and the method.
 */
#include "core/engine/shown_inputs.hpp"

#include <algorithm>
#include <cmath>

#include "core/engine/assumption_rows.hpp"
#include "core/engine/entry_side.hpp"
#include "core/engine/unconsumed_goals.hpp"
#include "core/engine/variant_phases.hpp"

namespace sorvelt::engine {

namespace {

// The value x of the canonical parameter canonical_id as the group's chosen
// variant writes it, through the method's from_canonical over the other
// values as they were entered: the variant's first number, with the
// selection and values it was worked from; nothing when the chosen variant
// holds canonical_id itself, or the conversion gives no finite value.
struct Expressed {
    IdValue shown;
    // A view of the choice held in canonical.chosen_variants, not a copy, so it must not outlive
    // canonical.
    std::string_view variant;
};

// nums is an output as well: it is left holding the numbers the conversion read, and
// shown_in_variant goes on to use them. It is filled only once a variant other than the canonical
// one is found.
std::optional<Expressed> expressed_in_variant(const Canonicalised& canonical, const Method& method,
                                              const ParameterisationGroup& group,
                                              std::string_view canonical_id, double x,
                                              IdMap<double>& nums) {
    const auto chosen = canonical.chosen_variants.find(group.id);
    if (chosen == canonical.chosen_variants.end()) return std::nullopt;
    const ParameterisationVariant* variant = group.variant(chosen->second);
    // A variant that lists the canonical parameter already shows x as it stands, so there is
    // nothing to convert.
    if (variant == nullptr ||
        std::ranges::find(variant->params, canonical_id) != variant->params.end())
        return std::nullopt;
    // The order sets which value wins: canonical numbers first, then x over the canonical one,
    // then entries only for ids still absent. With a canonical effect of 0.3 and x = 0.5, the
    // method sees 0.5, and an entry stored under the same id cannot bring the old value back.
    nums = canonical.values.nums;
    nums.insert_or_assign(std::string(canonical_id), x);
    for (const auto& [entered, value] : canonical.as_entered)
        nums.try_emplace(entered, value);
    const Selection selection{canonical.chosen_variants, canonical.values.choices};
    const auto back = method.from_canonical(group.id, chosen->second,
                                            Values{nums, canonical.values.vectors, selection});
    // Only the first number is used, so an empty answer has to be turned away before front() is
    // called.
    if (!back || back->empty() || !std::isfinite(back->front().value)) return std::nullopt;
    return Expressed{back->front(), chosen->second};
}

// Each early return gives plain, the effect's own label with x unchanged; the label is empty when
// the schema lacks the parameter.
ShownEffect shown_in_variant(const EffectiveSchema& schema, const Canonicalised& canonical,
                             const Method& method, double x) {
    const std::string id(method.effect_param());
    const ParamSpec* own = schema.param(id);
    ShownEffect plain{own ? own->label : std::string(), x};
    const auto group = effect_group_of(schema);
    if (!group) return plain;
    const auto g = std::ranges::find(schema.groups, *group, &ParameterisationGroup::id);
    if (g == schema.groups.end()) return plain;
    IdMap<double> nums;
    const auto expressed = expressed_in_variant(canonical, method, *g, id, x, nums);
    if (!expressed) return plain;
    const IdValue& shown = expressed->shown;
    const Selection selection{canonical.chosen_variants, canonical.values.choices};
    // values must come after expressed_in_variant, which fills nums. It describes the searched
    // effect x, while entries below describes what the user typed; on_entry_side receives both.
    const Values values{nums, canonical.values.vectors, selection};
    // The effect is searched for: its group is not converted, as while the
    // entries were read.
    const Values entries{canonical.as_entered, canonical.values.vectors, selection, *group};
    const Conversion conversion{method, *group, expressed->variant, entries};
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
    // The chosen variant is looked up at each call, not when the function is made, so later
    // changes to canonical are seen.
    return [&schema, &canonical, &method](double x) {
        return shown_in_variant(schema, canonical, method, x);
    };
}

PrecisionEntry entry_of(const EffectiveSchema& schema, const Canonicalised& canonical,
                        const Method& method, std::string_view canonical_id) {
    const ParamSpec* own = schema.param(canonical_id);
    // The plain entry returns h itself and so always has a value. It counts as shared only when
    // the parameter exists, belongs to no group and comes from the core.
    PrecisionEntry plain{std::string(canonical_id), own ? own->label : std::string(),
                         own != nullptr && !own->group && own->source.is_core(),
                         [](double h) { return std::optional(h); }};
    // The first group with a variant listing the parameter is taken, whichever variant the user
    // chose.
    const auto group = std::ranges::find_if(schema.groups, [&](const ParameterisationGroup& g) {
        return std::ranges::any_of(g.variants, [&](const ParameterisationVariant& v) {
            return std::ranges::find(v.params, canonical_id) != v.params.end();
        });
    });
    if (group == schema.groups.end()) return plain;
    const auto chosen = canonical.chosen_variants.find(group->id);
    const ParameterisationVariant* variant =
        chosen == canonical.chosen_variants.end() ? nullptr : group->variant(chosen->second);
    if (variant == nullptr || variant->params.empty() ||
        std::ranges::find(variant->params, canonical_id) != variant->params.end())
        return plain;
    // The variant's first parameter stands for the whole field, in line with the first number that
    // expressed_in_variant takes.
    const ParamSpec* spec = schema.param(variant->params.front());
    if (spec == nullptr) return plain;
    // The group is captured by reference into the schema, while both ids are copied, so the
    // caller's canonical_id may end before the function is called.
    return {spec->id, spec->label, false,
            [&canonical, &method, &g = *group, id = spec->id,
             from = std::string(canonical_id)](double h) -> std::optional<double> {
                IdMap<double> nums;
                const auto e = expressed_in_variant(canonical, method, g, from, h, nums);
                // The label was fixed above, so a number that comes back under another id is
                // dropped; it would otherwise be shown under the wrong label.
                if (!e || e->shown.id != id) return std::nullopt;
                return e->shown.value;
            }};
}

PrecisionEntry precision_entry(const EffectiveSchema& schema, const Canonicalised& canonical,
                               const Method& method) {
    return entry_of(schema, canonical, method, "half_width_target");
}

}  // namespace sorvelt::engine
