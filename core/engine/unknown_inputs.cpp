/*
 * Finds entered ids that name nothing in the schema and suggests the closest known one.
 * unknown_members makes a record of such ids from the raw entries, and unknown_input_warnings
 * words the warnings from that record. with_misspelt_entry works apart from them, straight from
 * the raw entries, and ties a misspelt id to the refusal of the parameter it resembles. Both paths
 * choose their suggestion with nearest_id, which relies on an edit distance that gives up once a
 * limit is passed.
 */
#include "core/engine/unknown_inputs.hpp"

#include <algorithm>
#include <cstdint>
#include <variant>

#include "core/i18n/render.hpp"

namespace sorvelt::engine {
namespace {

char folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The optimal string alignment distance, or a number above limit once the
// distance is sure to exceed it.
std::size_t distance(std::string_view a, std::string_view b, std::size_t limit) {
    const std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    // Each character of difference in length costs at least one insertion or deletion, so the gap
    // is a lower bound on the distance.
    if (gap > limit) return limit + 1;
    // Three rows of the edit table are enough: current is row i, previous row i - 1, and before
    // row i - 2, which only the swap of neighbours reads.
    std::vector<std::size_t> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        std::size_t row_least = current[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = folded(a[i - 1]) == folded(b[j - 1]);
            current[j] =
                std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
            // Two swapped neighbours cost one edit on top of the prefixes that precede both pairs:
            // "ds" against "sd" gives 1, where two substitutions would give 2.
            if (i > 1 && j > 1 && folded(a[i - 1]) == folded(b[j - 2]) &&
                folded(a[i - 2]) == folded(b[j - 1]))
                current[j] = std::min(current[j], before[j - 2] + 1);
            row_least = std::min(row_least, current[j]);
        }
        // Stopping here is sound although a swap reaches back two rows. A row's least value is at
        // most one more than that of the row above, so the row above was already at limit or more,
        // and a swap from it adds 1.
        if (row_least > limit) return limit + 1;
        // After both swaps previous holds the row just filled and before the one above it. current
        // is left with an old row, which the next pass overwrites from index 0.
        before.swap(previous);
        previous.swap(current);
    }
    // The last filled row is in previous because of the swaps. With an empty a the loop never
    // runs, and the initial row gives b.size().
    return previous[b.size()];
}

// Ids longer than this get no suggestion: no schema id is near that long.
constexpr std::size_t longest_compared = 64;

Warning unknown_value(std::string_view id, std::optional<std::string_view> near) {
    const i18n::Arg named = i18n::Arg::from(id);
    if (near) {
        return Warning::general(
            "unknown_input",
            i18n::render("core.value.warning.unknown-id-near",
                         "the value entered as `{id}` names no parameter of this design and is not "
                         "used; did you mean `{near}`?",
                         {{"id", named}, {"near", i18n::Arg::from(*near)}}));
    }
    return Warning::general(
        "unknown_input",
        i18n::render(
            "core.value.warning.unknown-id",
            "the value entered as `{id}` names no parameter of this design and is not used",
            {{"id", named}}));
}

Warning unknown_unit(std::string_view id, std::optional<std::string_view> near) {
    const i18n::Arg named = i18n::Arg::from(id);
    if (near) {
        return Warning::general(
            "unknown_input",
            i18n::render("core.value.warning.unknown-unit-near",
                         "the unit entered for `{id}` names no parameter of this design and is "
                         "not used; did you mean `{near}`?",
                         {{"id", named}, {"near", i18n::Arg::from(*near)}}));
    }
    return Warning::general(
        "unknown_input",
        i18n::render("core.value.warning.unknown-unit",
                     "the unit entered for `{id}` names no parameter of this design and is not "
                     "used",
                     {{"id", named}}));
}

Warning unknown_group(std::string_view id, std::optional<std::string_view> near) {
    const i18n::Arg named = i18n::Arg::from(id);
    if (near) {
        return Warning::general(
            "unknown_input",
            i18n::render("core.value.warning.unknown-group-near",
                         "the variant chosen for `{id}` names no parameterisation group of this "
                         "design and is not used; did you mean `{near}`?",
                         {{"id", named}, {"near", i18n::Arg::from(*near)}}));
    }
    return Warning::general(
        "unknown_input",
        i18n::render("core.value.warning.unknown-group",
                     "the variant chosen for `{id}` names no parameterisation group of this design "
                     "and is not used",
                     {{"id", named}}));
}

// The ids of the schema's parameters, in its order.
std::vector<std::string_view> param_ids(const EffectiveSchema& schema) {
    std::vector<std::string_view> params;
    params.reserve(schema.params.size());
    for (const ParamSpec& spec : schema.params)
        params.push_back(spec.id);
    return params;
}

}  // namespace

std::optional<std::string_view> nearest_id(std::string_view id,
                                           std::span<const std::string_view> known) {
    if (id.size() > longest_compared) return std::nullopt;
    // Integer division: an id of up to 5 characters allows 1 edit, one of 6 allows 2, one of 9
    // allows 3.
    const std::size_t limit = std::max<std::size_t>(1, id.size() / 3);
    std::optional<std::string_view> best;
    std::size_t best_distance = limit + 1;
    for (const std::string_view candidate : known) {
        // Once a candidate is held, the limit drops to its distance, so that worse ones are
        // abandoned early. The number returned for those is above best_distance and cannot win,
        // and the strict comparison below keeps the first of equals.
        const std::size_t d = distance(id, candidate, std::min(limit, best_distance));
        if (d < best_distance) {
            best = candidate;
            best_distance = d;
        }
    }
    return best;
}

ComputeError with_misspelt_entry(ComputeError error, const EffectiveSchema& schema,
                                 const RawValues& raw) {
    const std::vector<std::string_view> params = param_ids(schema);
    const auto names_nothing = [&params](std::string_view id) {
        return std::ranges::find(params, id) == params.end();
    };
    if (auto* invalid = std::get_if<ComputeError::InvalidParameter>(&error.kind)) {
        for (const auto& [id, unit] : raw.units) {
            // An id with nothing near gives an empty optional, which equals no parameter id, so
            // such an entry is never blamed.
            if (!names_nothing(id) || nearest_id(id, params) != invalid->param_id) continue;
            // The new reason wraps the old one, so the loop must stop after the first match or the
            // text would be nested again.
            invalid->reason = i18n::render(
                "core.value.refusal.unit-under-unknown-id",
                "{reason}; the unit `{unit}` was given under `{id}`, which names no parameter, "
                "and was not applied",
                {{"reason", i18n::Arg::from(invalid->reason)},
                 {"unit", i18n::Arg::from(unit)},
                 {"id", i18n::Arg::from(id)}});
            break;
        }
        return error;
    }
    auto* missing = std::get_if<ComputeError::MissingParameter>(&error.kind);
    // An entry already noted in entered_as is kept rather than searched for again.
    if (missing == nullptr || missing->entered_as) return error;
    for (const auto& [id, value] : raw.values) {
        if (!names_nothing(id)) continue;
        if (nearest_id(id, params) == missing->param_id) {
            missing->entered_as = id;
            break;
        }
    }
    return error;
}

EntryRecord unknown_members(const EffectiveSchema& schema, const RawValues& raw) {
    const auto names_param = [&schema](std::string_view id) { return schema.param(id) != nullptr; };
    EntryRecord entries;
    for (const auto& [id, value] : raw.values)
        if (!names_param(id)) entries.values.insert_or_assign(id, Reading::unknown);
    for (const auto& [id, unit] : raw.units)
        if (!names_param(id)) entries.units.insert_or_assign(id, Reading::unknown);
    for (const auto& [id, variant] : raw.variants) {
        if (std::ranges::find(schema.groups, id, &ParameterisationGroup::id) == schema.groups.end())
            entries.variants.insert_or_assign(id, Reading::unknown);
    }
    return entries;
}

std::vector<Warning> unknown_input_warnings(const EffectiveSchema& schema,
                                            const EntryRecord& entries) {
    // The lists a suggestion is chosen from are only made for an id that
    // names nothing.
    const auto group_ids = [&schema] {
        std::vector<std::string_view> groups;
        for (const ParameterisationGroup& group : schema.groups)
            groups.push_back(group.id);
        return groups;
    };
    const auto params = [&schema] { return param_ids(schema); };

    std::vector<Warning> out;
    std::uint64_t unnamed = 0;
    // The cap is shared by the three calls below, since out is. With 8 unknown values and 5
    // unknown units, the 8 values and the first 2 units are named and the other 3 units only
    // counted. Ids past the cap skip nearest_id altogether.
    const auto report = [&](const IdMap<Reading>& members, auto ids, auto make) {
        for (const auto& [id, reading] : members) {
            if (reading != Reading::unknown) continue;
            if (out.size() < named_unknown_inputs) {
                out.push_back(make(id, nearest_id(id, ids())));
            } else {
                ++unnamed;
            }
        }
    };
    report(entries.values, params, unknown_value);
    report(entries.units, params, unknown_unit);
    report(entries.variants, group_ids, unknown_group);
    // Pushed after all three reports, so this summary does not use up one of the named places; out
    // can therefore hold one warning more than named_unknown_inputs.
    if (unnamed > 0) {
        out.push_back(Warning::general(
            "unknown_input",
            i18n::render("core.value.warning.unknown-more",
                         "{count} more entered {count|id names|ids name} no parameter or group of "
                         "this design",
                         {{"count", i18n::Arg::integer(static_cast<std::int64_t>(unnamed))}})));
    }
    return out;
}

}  // namespace sorvelt::engine
