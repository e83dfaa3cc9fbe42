#include "core/engine/entry_notes.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/engine/in_play.hpp"
#include "core/engine/unconsumed_goals.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::engine {
namespace {

using i18n::Arg;

bool reads(const IdMap<Reading>& members, std::string_view id, Reading reading) {
    const auto found = members.find(id);
    return found != members.end() && found->second == reading;
}

std::string quoted(std::string_view id) {
    return "`" + std::string(id) + "`";
}

// A default as a request would enter it: a choice by its option id, a switch
// as true or false, a list in brackets (so that its commas are not the
// sentence's), a number as the row shows it.
std::string default_shown(const AssumptionRow& row, const Canonicalised& canonical) {
    if (const auto choice = canonical.values.choices.find(row.param_id);
        choice != canonical.values.choices.end())
        return quoted(choice->second);
    if (const auto flag = canonical.values.bools.find(row.param_id);
        flag != canonical.values.bools.end())
        return quoted(flag->second ? "true" : "false");
    return row.value ? row.display : "[" + row.display + "]";
}

// The goals of every target (the target power, assurance and half-width,
// with whatever else a half-width's group enters it as): what the
// justification states, as it states the level.
bool goal(std::string_view id, const EffectiveSchema& schema) {
    return id == "power_target" ||
           unconsumed_goals(schema.groups, InferenceTarget::sample_size).contains(id);
}

void note_defaults(std::vector<Warning>& out, const EffectiveSchema& schema,
                   const Canonicalised& canonical, std::span<const AssumptionRow> rows) {
    IdSet named;
    for (const AssumptionRow& row : rows) {
        // A quantity some pass shows twice is named once.
        if (row.role != ParamRole::default_value || !named.insert(row.param_id).second ||
            !reads(canonical.entries.values, row.param_id, Reading::defaulted) ||
            canonical.solved_ids.contains(row.param_id))
            continue;
        const ParamSpec* spec = schema.param(row.param_id);
        if (spec == nullptr || spec->source.is_core() || goal(spec->id, schema)) continue;
        out.push_back(Warning::about(
            "default_input", row.param_id,
            i18n::render("core.entry.note.default",
                         "`{id}` ({label}) was not entered: the schema's default, {value}, was "
                         "used",
                         {{"id", Arg::from(row.param_id)},
                          {"label", Arg::from(spec->label)},
                          {"value", Arg::from(default_shown(row, canonical))}})));
    }
}

// A value of a variant not read, named with the first variant of its group,
// in the group's order, that reads it.
void note_other_variants(std::vector<Warning>& out, IdSet& named, const EffectiveSchema& schema,
                         const Canonicalised& canonical) {
    for (const ParameterisationGroup& group : schema.groups) {
        const auto read = canonical.chosen_variants.find(group.id);
        if (read == canonical.chosen_variants.end()) continue;
        const bool by_default = !reads(canonical.entries.variants, group.id, Reading::used);
        // A value of the variant read is unread for another reason, which
        // its settings give (note_out_of_play).
        const ParameterisationVariant* chosen = group.variant(read->second);
        const auto in_chosen = [&](const std::string& id) {
            return chosen != nullptr &&
                   std::ranges::find(chosen->params, id) != chosen->params.end();
        };
        for (const ParameterisationVariant& variant : group.variants) {
            for (const std::string& id : variant.params) {
                const ParamSpec* spec = schema.param(id);
                if (spec == nullptr || spec->group != group.id ||
                    !reads(canonical.entries.values, id, Reading::unread) || named.contains(id) ||
                    in_chosen(id))
                    continue;
                named.insert(id);
                const std::vector<i18n::NamedArg> args = {
                    {"id", Arg::from(id)},
                    {"label", Arg::from(spec->label)},
                    {"group", Arg::from(group.id)},
                    {"read", Arg::from(read->second)},
                    {"variant", Arg::from(variant.id)},
                    {"choose", Arg::from("\"variants\":{\"" + group.id + "\":\"" + variant.id + "\"}")},
                };
                out.push_back(Warning::about(
                    "unread_input", id,
                    by_default
                        ? i18n::render("core.entry.note.unread-default-variant",
                                       "`{id}` ({label}) was entered but is not used: `{group}` "
                                       "is read as `{read}`, its default variant; `{id}` is read "
                                       "by the variant `{variant}`, chosen with `{choose}`",
                                       args)
                        : i18n::render("core.entry.note.unread-variant",
                                       "`{id}` ({label}) was entered but is not used: `{group}` "
                                       "is read as `{read}`, the variant the request chose; `{id}` "
                                       "is read by the variant `{variant}`, chosen with `{choose}`",
                                       args)));
            }
        }
    }
}

// The options, variants or targets of a setting, each in backquotes.
std::string listed(const UsedWhen& setting) {
    std::string out;
    for (const std::string& option : setting.options)
        out += (out.empty() ? "" : ", ") + quoted(option);
    return out;
}

// Why a value is not read, from the first setting of its parameter that the
// request breaks: the options of a choice, the spellings of a group or the
// targets that read it, and what the request holds instead.
std::string unread_by_setting(const ParamSpec& spec, const UsedWhen& broken,
                              const Settings& held) {
    const std::vector<i18n::NamedArg> args = {
        {"id", Arg::from(spec.id)},
        {"label", Arg::from(spec.label)},
        {"choice", Arg::from(broken.choice)},
        {"count", Arg::integer(static_cast<std::int64_t>(broken.options.size()))},
        {"options", Arg::from(listed(broken))},
    };
    switch (broken.on) {
    case UsedWhen::On::variant: {
        std::vector<i18n::NamedArg> with = args;
        with.push_back({"current", Arg::from(held.variants->at(broken.choice))});
        return i18n::render("core.entry.note.unread-beside-variant",
                            "`{id}` ({label}) was entered but is not used: it is read only when "
                            "`{choice}` is read as {count||one of }{options}, and `{choice}` is "
                            "read as `{current}`",
                            with);
    }
    case UsedWhen::On::target: {
        std::vector<i18n::NamedArg> with = args;
        with.push_back({"current", Arg::from(target_name(*held.target))});
        return i18n::render("core.entry.note.unread-target",
                            "`{id}` ({label}) was entered but is not used: it is read only when "
                            "the request solves for {count||one of }{options}, and it solves for "
                            "`{current}`",
                            with);
    }
    case UsedWhen::On::value:
        return i18n::render("core.entry.note.unread-without-value",
                            "`{id}` ({label}) was entered but is not used: it is read only when "
                            "`{choice}` has a value, and `{choice}` has none",
                            args);
    case UsedWhen::On::choice:
        break;
    }
    std::vector<i18n::NamedArg> with = args;
    with.push_back({"current", Arg::from(held.choices.at(broken.choice))});
    return i18n::render("core.entry.note.unread-option",
                        "`{id}` ({label}) was entered but is not used: it is read only when "
                        "`{choice}` is {count||one of }{options}, and `{choice}` is `{current}`",
                        with);
}

// A value of a parameter that the request's options, variants or target do
// not read, with the first setting it breaks.
void note_out_of_play(std::vector<Warning>& out, const IdSet& named, const EffectiveSchema& schema,
                      const Canonicalised& canonical, InferenceTarget target) {
    const Settings held{canonical.values.choices, &canonical.chosen_variants, target,
                        &canonical.valued_ids};
    for (const ParamSpec& spec : schema.params) {
        if (named.contains(spec.id) || !reads(canonical.entries.values, spec.id, Reading::unread))
            continue;
        const UsedWhen* broken = unmet(spec.used_when, held);
        if (broken == nullptr) continue;
        out.push_back(Warning::about("unread_input", spec.id, unread_by_setting(spec, *broken, held)));
    }
}

// A unit given for a parameter entered without a value: a default is stated
// in the parameter's default unit, which alone goes without saying.
void note_units(std::vector<Warning>& out, const EffectiveSchema& schema, const RawValues& raw,
                const Canonicalised& canonical) {
    for (const auto& [id, unit] : raw.units) {
        if (!reads(canonical.entries.units, id, Reading::unread) || raw.values.contains(id)) continue;
        const ParamSpec* spec = schema.param(id);
        if (spec == nullptr || unit == spec->default_unit) continue;
        const std::vector<i18n::NamedArg> args = {
            {"unit", Arg::from(unit)},
            {"id", Arg::from(id)},
            {"label", Arg::from(spec->label)},
            {"default", Arg::from(spec->default_unit.value_or(""))},
        };
        out.push_back(Warning::about(
            "unread_input", id,
            spec->default_value && spec->default_unit
                ? i18n::render("core.entry.note.unread-unit-default",
                               "the unit `{unit}` given for `{id}` ({label}) is not used: no "
                               "value was entered for `{id}`, and its default is stated in "
                               "`{default}`",
                               args)
                : i18n::render("core.entry.note.unread-unit",
                               "the unit `{unit}` given for `{id}` ({label}) is not used: no "
                               "value was entered for `{id}`",
                               args)));
    }
}

}  // namespace

std::vector<Warning> entry_notes(const EffectiveSchema& schema, const RawValues& raw,
                                 const Canonicalised& canonical,
                                 std::span<const AssumptionRow> rows, InferenceTarget target) {
    std::vector<Warning> out;
    note_defaults(out, schema, canonical, rows);
    IdSet named;
    note_other_variants(out, named, schema, canonical);
    note_out_of_play(out, named, schema, canonical, target);
    note_units(out, schema, raw, canonical);
    return out;
}

}  // namespace sorvelt::engine
