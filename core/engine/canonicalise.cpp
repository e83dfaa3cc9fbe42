/*
 * Runs the conversion as a chain of passes that share one result, out, and one description of what
 * is being solved for, solving. Each pass reads what earlier ones stored, so the order matters:
 * the accepted numbers decide the solved axis, and the conversions are then told it. A pass that
 * fails hands its error straight to the caller, and the partly filled result is dropped.
 */
#include "core/engine/canonicalise.hpp"

#include "core/engine/solve_axis.hpp"
#include "core/engine/unknown_inputs.hpp"
#include "core/engine/value_pass.hpp"
#include "core/engine/variant_phases.hpp"

namespace sorvelt::engine {
namespace {

// The size a request solves for is its answer: neither a default read nor an
// entry used as given.
void mark_solved(EntryRecord& entries, std::string_view axis) {
    const auto entry = entries.values.find(axis);
    if (entry == entries.values.end()) return;
    if (entry->second == Reading::defaulted) {
        // A default on the solved axis was not read, so its record goes; an entry is kept and
        // marked as solved. Other readings stay as they are.
        entries.values.erase(entry);
    } else if (entry->second == Reading::used) {
        entry->second = Reading::solved;
    }
}

}  // namespace

// The entered sizes are the axes' numbers among the entered values.
std::optional<std::string_view> solved_axis_of(const EffectiveSchema& schema,
                                               const Canonicalised& out,
                                               std::optional<InferenceTarget> target) {
    // An absent target differs from both values, so it also ends here.
    if (target != InferenceTarget::sample_size && target != InferenceTarget::duration)
        return std::nullopt;
    IdMap<double> sizes;
    for (const SizeAxis& axis : schema.size_axes) {
        if (const auto it = out.as_entered.find(axis.id); it != out.as_entered.end())
            sizes.insert_or_assign(axis.id, it->second);
    }
    // The duration target restricts the choice to duration axes; the sample size target passes no
    // filter.
    const std::optional<SizeKind> filter =
        target == InferenceTarget::duration ? std::optional(SizeKind::duration) : std::nullopt;
    const SizeAxis* axis = solve_axis(schema.size_axes, sizes, out.defaulted_ids, filter);
    if (axis == nullptr) return std::nullopt;
    return axis->id;
}

std::expected<Canonicalised, ComputeError> canonicalise(const EffectiveSchema& schema,
                                                        const Method& method,
                                                        const RawValues& raw, bool form_mode,
                                                        std::optional<InferenceTarget> target) {
    Canonicalised out;
    out.entries = unknown_members(schema, raw);
    out.warnings = unknown_input_warnings(schema, out.entries);
    SolvingContext solving;
    solving.target = target;
    if (target == InferenceTarget::detectable_effect) solving.effect_group = effect_group_of(schema);
    if (target) solving.unused_goals = unconsumed_goals(schema.groups, *target);

    auto held = value_pass(schema, raw, form_mode, solving, out);
    if (!held) return std::unexpected(std::move(held.error()));
    if (auto checked = vector_pass(*held, form_mode, out); !checked)
        return std::unexpected(std::move(checked.error()));
    // Needs the numbers and defaulted ids that the value pass stored, and must precede the
    // conversions, which receive the axis through solving.
    solving.solved_axis = solved_axis_of(schema, out, target);
    if (solving.solved_axis) mark_solved(out.entries, *solving.solved_axis);

    // Conversions write over this copy, so as_entered keeps the numbers from before them for later
    // checks against the entries.
    out.values.nums = out.as_entered;
    if (auto chosen = choose_variants(schema, raw, out); !chosen)
        return std::unexpected(std::move(chosen.error()));
    if (auto converted = convert_variants(schema, method, form_mode, solving, out); !converted)
        return std::unexpected(std::move(converted.error()));
    if (auto margins = convert_margins(schema, method, form_mode, solving, out); !margins)
        return std::unexpected(std::move(margins.error()));
    return out;
}

}  // namespace sorvelt::engine
