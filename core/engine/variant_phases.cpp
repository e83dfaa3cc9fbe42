#include "core/engine/variant_phases.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/engine/canonical_param.hpp"
#include "core/engine/conversion_refusals.hpp"
#include "core/engine/effect_entries.hpp"
#include "core/engine/in_play.hpp"
#include "core/engine/unknown_inputs.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::engine {
namespace {

Values view_over(const IdMap<double>& nums, const Canonicalised& out,
                 const SolvingContext& solving) {
    return Values{nums, out.values.vectors, Selection{out.chosen_variants, out.values.choices},
                  solving.effect_group, solving.solved_axis};
}

// The first entry of the variant with neither a number nor a list.
const std::string* first_missing(const ParameterisationVariant& variant, const Canonicalised& out) {
    for (const std::string& id : variant.params)
        if (!out.as_entered.contains(id) && !out.values.vectors.contains(id)) return &id;
    return nullptr;
}

// Whether leaving the group unconverted would hand the target the canonical
// parameter's default, a value of another variant than the one chosen.
bool filled_from_default(const ParameterisationVariant& variant, std::string_view canonical,
                         const SolvingContext& solving, const Canonicalised& out) {
    const bool used = solving.unused_goals && !solving.unused_goals->contains(canonical);
    return used && out.defaulted_ids.contains(canonical) &&
           std::ranges::find(variant.params, canonical) == variant.params.end();
}

// The group whose scale a margin follows, with its chosen variant.
struct MarginScale {
    const ParameterisationGroup& group;
    const ParameterisationVariant& variant;
};

// Present when spec is a margin: on the scale of an outcome-scale group, not
// itself entered in a group, not the target half-width, and the group's
// chosen variant has a margin label and at least one parameter.
std::optional<MarginScale> margin_scale(const EffectiveSchema& schema, const ParamSpec& spec,
                                        const Canonicalised& out) {
    const auto* scale = std::get_if<ScaleRef::Group>(&spec.scale.kind);
    if (scale == nullptr || spec.group || spec.id == "half_width_target") return std::nullopt;
    const auto group =
        std::ranges::find(schema.groups, scale->scale_group, &ParameterisationGroup::id);
    if (group == schema.groups.end() || !group->is_outcome_scale) return std::nullopt;
    const ParameterisationVariant* variant = group->variant(out.chosen_variants.at(group->id));
    if (!variant->margin_label || variant->params.empty()) return std::nullopt;
    return MarginScale{*group, *variant};
}

// Whether the computation asks for an entry of a chosen variant that is
// empty: one the schema does not know, or a required one that the request's
// options read, unless the target leaves it aside (a precision group's
// entries under a power).
bool asked_for(const EffectiveSchema& schema, std::string_view id, const SolvingContext& solving,
               const Canonicalised& out) {
    const ParamSpec* spec = schema.param(id);
    if (spec == nullptr) return true;
    if (!in_play(*spec, out.values.choices)) return false;
    return spec->required && !(solving.unused_goals && solving.unused_goals->contains(id));
}

// The first empty entry the computation asks for, over every group's chosen
// variant in schema order: a conversion may read another group's entries,
// so none is tried before all of them are there.
const std::string* first_asked_for(const EffectiveSchema& schema, const SolvingContext& solving,
                                   const Canonicalised& out) {
    for (const ParameterisationGroup& group : schema.groups) {
        if (solving.effect_group == group.id) continue;
        const ParameterisationVariant& variant = *group.variant(out.chosen_variants.at(group.id));
        for (const std::string& id : variant.params) {
            const bool empty = !out.as_entered.contains(id) && !out.values.vectors.contains(id);
            if (empty && asked_for(schema, id, solving, out)) return &id;
        }
    }
    return nullptr;
}

// Whether the target sets the group aside: a precision target's group under
// another target, whose canonical value (the half-width) nothing then reads.
bool read_by_no_target(const ParameterisationGroup& group, const EffectiveSchema& schema,
                       const SolvingContext& solving) {
    if (!solving.unused_goals) return false;
    const auto canonical = canonical_param_of(schema.groups, group.id);
    return canonical && solving.unused_goals->contains(*canonical);
}

// Whether a conversion reads the entries of the effect solved for: it
// converts otherwise, or not at all, without them.
bool reads_effect(const std::expected<std::optional<double>, ComputeError>& entered,
                  const std::expected<std::optional<double>, ComputeError>& without) {
    return !(entered && without && *entered && *without && **entered == **without);
}

// A group's converted value stored under its canonical parameter, or the
// refusal of the conversion, of a value that is not finite, or of none.
std::expected<void, ComputeError> store(
    const std::expected<std::optional<double>, ComputeError>& value, const EffectiveSchema& schema,
    const ParameterisationVariant& variant, std::string_view canonical, bool form_mode,
    Canonicalised& out) {
    if (!value) return std::unexpected(value.error());
    if (*value && !std::isfinite(**value)) {
        // Entries that overflow on the way (a huge standardised effect
        // times a huge spread, the exponential of a huge log ratio).
        return std::unexpected(not_finite(schema, variant, canonical, out));
    }
    if (*value) {
        out.values.nums.insert_or_assign(std::string(canonical), **value);
    } else if (!form_mode) {
        return std::unexpected(unconverted(schema, variant, canonical, out));
    }
    return {};
}

}  // namespace

std::optional<std::string_view> effect_group_of(const EffectiveSchema& schema) {
    for (const ParameterisationGroup& group : schema.groups) {
        const auto canonical = canonical_param_of(schema.groups, group.id);
        if (canonical && *canonical == schema.effect_param) return group.id;
    }
    return std::nullopt;
}

std::expected<void, ComputeError> choose_variants(const EffectiveSchema& schema,
                                                  const RawValues& raw, Canonicalised& out) {
    for (const ParameterisationGroup& group : schema.groups) {
        const auto requested = raw.variants.find(group.id);
        const std::string& chosen =
            requested != raw.variants.end() ? requested->second : group.default_variant;
        if (requested != raw.variants.end()) out.entries.variants.insert_or_assign(group.id, Reading::used);
        if (group.variant(chosen) == nullptr) {
            std::vector<std::string_view> ids;
            for (const ParameterisationVariant& variant : group.variants)
                ids.push_back(variant.id);
            const auto near = nearest_id(chosen, ids);
            return std::unexpected(ComputeError::unknown_variant(
                group.id, chosen, near ? std::optional<std::string>(*near) : std::nullopt));
        }
        out.chosen_variants.insert_or_assign(group.id, chosen);
    }
    return {};
}

std::expected<void, ComputeError> convert_variants(const EffectiveSchema& schema,
                                                   const Method& method, bool form_mode,
                                                   const SolvingContext& solving,
                                                   Canonicalised& out) {
    if (!form_mode) {
        if (const std::string* missing = first_asked_for(schema, solving, out))
            return std::unexpected(ComputeError::missing_parameter(*missing));
    }
    const Values entered = view_over(out.as_entered, out, solving);
    // While the effect is solved for, its entries are no input: a group whose
    // conversion reads them is converted once the others are, at the
    // effect's null, where the search starts.
    const std::optional<SolvedEffect> solved =
        solving.effect_group && !form_mode ? solved_effect(schema, out) : std::nullopt;
    const bool effect_entries = solved && effect_entered(*solved, out);
    const IdMap<double> without =
        effect_entries ? entries_without_effect(*solved, out) : IdMap<double>{};
    std::vector<const ParameterisationGroup*> deferred;
    for (const ParameterisationGroup& group : schema.groups) {
        if (solving.effect_group == group.id || read_by_no_target(group, schema, solving))
            continue;
        const ParameterisationVariant& variant = *group.variant(out.chosen_variants.at(group.id));
        // An empty entry left here is optional or set aside by the target:
        // the group stays unconverted, unless that hands the target a
        // default.
        const std::string* missing = first_missing(variant, out);
        if (missing != nullptr) {
            // An entry the request's options do not read leaves the group
            // unconverted: the options read none of the group.
            const ParamSpec* spec = schema.param(*missing);
            if (spec != nullptr && !in_play(*spec, out.values.choices)) continue;
        }
        const auto canonical = canonical_param_of(schema.groups, group.id);
        if (!canonical) return std::unexpected(canonical.error());
        if (missing != nullptr) {
            if (!form_mode && filled_from_default(variant, *canonical, solving, out))
                return std::unexpected(ComputeError::missing_parameter(*missing));
            continue;
        }
        const auto value = method.to_canonical(group.id, variant.id, entered);
        // Without the effect's entries a conversion that reads them converts
        // otherwise, or not at all.
        const bool reads =
            solved && (effect_entries ? reads_effect(value, converted_over(method, group, variant,
                                                                           without, out,
                                                                           solved->group->id))
                                      : !(value && *value));
        if (reads) {
            deferred.push_back(&group);
            continue;
        }
        if (auto stored = store(value, schema, variant, *canonical, form_mode, out); !stored)
            return stored;
    }
    if (deferred.empty()) return {};
    IdMap<double> at_null = out.values.nums;
    out.effect_dependents_at = method.effect_null_at(at_null).value_or(EffectNull{0.0}).value;
    at_null.insert_or_assign(schema.effect_param, out.effect_dependents_at);
    const IdMap<double> entries = entries_at_effect(*solved, method, out, at_null);
    for (const ParameterisationGroup* group : deferred) {
        const ParameterisationVariant& variant = *group->variant(out.chosen_variants.at(group->id));
        const auto canonical = canonical_param_of(schema.groups, group->id);
        if (!canonical) return std::unexpected(canonical.error());
        const auto value = converted_over(method, *group, variant, entries, out, solved->group->id);
        if (auto stored = store(value, schema, variant, *canonical, form_mode, out); !stored)
            return stored;
        out.effect_dependents.insert(group->id);
    }
    return {};
}

std::expected<void, ComputeError> convert_margins(const EffectiveSchema& schema,
                                                  const Method& method, bool form_mode,
                                                  const SolvingContext& solving,
                                                  Canonicalised& out) {
    if (schema.groups.empty()) return {};
    for (const ParamSpec& spec : schema.params) {
        const std::optional<MarginScale> scale = margin_scale(schema, spec, out);
        if (!scale) continue;
        const auto margin = out.as_entered.find(spec.id);
        if (margin == out.as_entered.end()) continue;
        // The margin stands in for the variant's first entry.
        IdMap<double> as_effect = out.as_entered;
        as_effect.insert_or_assign(scale->variant.params.front(), margin->second);
        const auto value = method.to_canonical(scale->group.id, scale->variant.id,
                                               view_over(as_effect, out, solving));
        if (!value) return std::unexpected(value.error());
        if (*value && !std::isfinite(**value)) {
            return std::unexpected(ComputeError::invalid_parameter(
                spec.id, i18n::render("core.margin.refusal.not-finite",
                                      "a margin entered as {variant} gives no finite number on "
                                      "the scale the effect is analysed on",
                                      {{"variant", i18n::Arg::from(scale->variant.label)}})));
        }
        if (*value) {
            out.values.nums.insert_or_assign(spec.id, **value);
        } else if (!form_mode) {
            return std::unexpected(ComputeError::invalid_parameter(
                spec.id, i18n::render("core.margin.refusal.not-convertible",
                                      "a margin entered as {variant} could not be converted to "
                                      "the scale the effect is analysed on",
                                      {{"variant", i18n::Arg::from(scale->variant.label)}})));
        }
    }
    return {};
}

ComputeError missing_as_entered(ComputeError error, const EffectiveSchema& schema,
                                const RawValues& raw) {
    auto* missing = std::get_if<ComputeError::MissingParameter>(&error.kind);
    if (missing == nullptr) return error;
    for (const ParameterisationGroup& group : schema.groups) {
        const auto canonical = canonical_param_of(schema.groups, group.id);
        if (!canonical || *canonical != missing->param_id) continue;
        const auto requested = raw.variants.find(group.id);
        const ParameterisationVariant* variant = group.variant(
            requested != raw.variants.end() ? requested->second : group.default_variant);
        if (variant == nullptr || std::ranges::find(variant->params, *canonical) != variant->params.end())
            continue;
        for (const std::string& id : variant->params) {
            const ParamSpec* spec = schema.param(id);
            if (!raw.values.contains(id) && (spec == nullptr || !spec->default_value))
                return ComputeError::missing_parameter(id);
        }
    }
    return error;
}

}  // namespace sorvelt::engine
