#include "core/values/effective_schema.hpp"

#include <algorithm>

#include "core/json/read.hpp"
#include "core/values/simulation_records.hpp"

namespace sorvelt {

const ParamSpec* EffectiveSchema::param(std::string_view id) const {
    const auto it = std::ranges::find(params, id, &ParamSpec::id);
    return it == params.end() ? nullptr : &*it;
}

void EffectiveSchema::seed_defaults(RawValues& values,
                                    const std::function<bool(const ParamSpec&)>& reads) const {
    for (const ParamSpec& spec : params) {
        const bool seeded = spec.default_value && reads(spec) &&
                            values.values.try_emplace(spec.id, *spec.default_value).second;
        if (!spec.default_unit) continue;
        // A default is stated in its default unit. A unit given without a
        // value is one the computation read nothing in: left beside the
        // default, it would make the stored request read 0.05 as 0.05 %.
        if (seeded) values.units.insert_or_assign(spec.id, *spec.default_unit);
        else if (values.values.contains(spec.id)) values.units.try_emplace(spec.id, *spec.default_unit);
    }
    for (const ParameterisationGroup& group : groups)
        values.variants.try_emplace(group.id, group.default_variant);
}

}  // namespace sorvelt

namespace sorvelt::json {

Value Codec<EffectiveSchema>::write(const EffectiveSchema& schema) {
    Object o;
    put(o, "method_id", Value(schema.method_id));
    put(o, "meta", Codec<MethodMeta>::write(schema.meta));
    put(o, "maturity_label", Value(schema.maturity_label));
    put(o, "module_title", Value(schema.module_title));
    put(o, "params", records_value(schema.params));
    put(o, "groups", records_value(schema.groups));
    put(o, "size_axes", records_value(schema.size_axes));
    put(o, "effect_param", Value(schema.effect_param));
    put(o, "targets", records_value(schema.targets));
    put(o, "admitted_modifiers", records_value(schema.admitted_modifiers));
    put(o, "active_modifiers", strings_value(schema.active_modifiers));
    put(o, "references", records_value(schema.references));
    if (schema.power_words) {
        Object words;
        put(words, "label", Value(schema.power_words->label));
        put(words, "phrase", Value(schema.power_words->phrase));
        put(o, "power_words", Value(std::move(words)));
    }
    // The bounds every request's simulation settings are checked against,
    // for the form to hold its fields to.
    Object simulation;
    put(simulation, "min_replications",
        Value(static_cast<std::int64_t>(SimulationSpec::min_replications)));
    put(simulation, "max_replications",
        Value(static_cast<std::int64_t>(SimulationSpec::max_replications)));
    put(simulation, "max_target_mc_se", Value(SimulationSpec::max_target_mc_se));
    put(o, "simulation", Value(std::move(simulation)));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
