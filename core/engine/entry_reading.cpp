#include "core/engine/entry_reading.hpp"

#include <algorithm>

#include "core/engine/in_play.hpp"

namespace sorvelt::engine {
namespace {

// The variant the request reads the group in: its choice, else the group's
// default; null when it names none of the group's.
const ParameterisationVariant* read_variant(const ParameterisationGroup& group,
                                            const RawValues& raw) {
    const auto requested = raw.variants.find(group.id);
    return group.variant(requested != raw.variants.end() ? requested->second
                                                         : group.default_variant);
}

bool lists(const ParameterisationVariant& variant, std::string_view id) {
    return std::ranges::find(variant.params, id) != variant.params.end();
}

// Whether a variant the request reads lists the parameter. The variant the
// effect solved for is entered in counts too: the parameter is then held by
// another group, so it is no entry of the effect but one beside it (the time
// a treatment arm's survival is stated at), which states the effect found.
bool listed_by_a_read_variant(std::string_view id, const EffectiveSchema& schema,
                              const RawValues& raw) {
    return std::ranges::any_of(schema.groups, [&](const ParameterisationGroup& group) {
        if (const ParameterisationVariant* read = read_variant(group, raw)) return lists(*read, id);
        return std::ranges::any_of(group.variants,
                                   [id](const ParameterisationVariant& v) { return lists(v, id); });
    });
}

}  // namespace

IdMap<std::string> settings_of(const EffectiveSchema& schema, const RawValues& raw) {
    IdMap<std::string> settings;
    for (const ParamSpec& spec : schema.params) {
        if (spec.param_type.if_choice() == nullptr) continue;
        const auto entered = raw.values.find(spec.id);
        const ParamValue* value = entered != raw.values.end() ? &entered->second
                                  : spec.default_value     ? &*spec.default_value
                                                           : nullptr;
        if (const std::string* option = value == nullptr ? nullptr : value->if_choice())
            settings.insert_or_assign(spec.id, *option);
    }
    return settings;
}

IdMap<std::string> read_variants_of(const EffectiveSchema& schema, const RawValues& raw) {
    IdMap<std::string> read;
    for (const ParameterisationGroup& group : schema.groups) {
        if (const ParameterisationVariant* variant = read_variant(group, raw))
            read.insert_or_assign(group.id, variant->id);
    }
    return read;
}

EntryReading reading_of(const ParamSpec& spec, const EffectiveSchema& schema, const RawValues& raw,
                        const Settings& settings,
                        std::optional<std::string_view> solved_group) {
    if (spec.group) {
        const auto group = std::ranges::find(schema.groups, *spec.group, &ParameterisationGroup::id);
        if (group != schema.groups.end()) {
            const ParameterisationVariant* read = read_variant(*group, raw);
            const bool chosen = read == nullptr || read->id == spec.variant;
            if (solved_group == group->id) return {Reading::solved, chosen};
            if (!chosen && !listed_by_a_read_variant(spec.id, schema, raw))
                return {Reading::unread, false};
        }
    }
    if (!in_play(spec, settings)) return {Reading::unread, false};
    return {Reading::used, true};
}

IdSet valued_of(const EffectiveSchema& schema, const RawValues& raw, const Settings& settings,
                std::optional<std::string_view> solved_group) {
    IdSet valued;
    for (const ParamSpec& spec : schema.params) {
        if (!spec.default_value && !raw.values.contains(spec.id)) continue;
        if (reading_of(spec, schema, raw, settings, solved_group).kept) valued.insert(spec.id);
    }
    return valued;
}

}  // namespace sorvelt::engine
