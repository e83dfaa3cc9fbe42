/*
 * Finds the first axis whose entered size was recorded as too small and picks the reason to give.
 * It evaluates the power at the entered sizes and passes on the method's own refusal when that
 * names the same axis; otherwise it names the parameter's legal range.
 */
#include "core/engine/short_sizes.hpp"

#include <algorithm>
#include <variant>

#include "core/i18n/render.hpp"

namespace sorvelt::engine {
namespace {

// The refusal the value check gives a number outside its parameter's range.
ComputeError outside_range(const ParamSpec& spec, double x) {
    const Bounds* bounds = spec.param_type.bounds();
    return ComputeError::invalid_parameter(
        spec.id, i18n::render("core.value.refusal.out-of-range",
                              "value {x} is outside the legal range ({range})",
                              {{"x", i18n::Arg::real(x)},
                               {"range", i18n::Arg::from(bounds ? bounds->describe() : "")}}));
}

}  // namespace

std::optional<ComputeError> short_size_refusal(const Evaluation& at, const EffectiveSchema& schema,
                                               const Canonicalised& canonical,
                                               const IdMap<double>& sizes, SizeSearch kind) {
    if (canonical.below_smallest.empty()) return std::nullopt;
    // The search runs over the schema's axes, so with two short sizes the schema's order decides
    // which one is reported.
    const auto short_axis = std::ranges::find_if(schema.size_axes, [&](const SizeAxis& axis) {
        return canonical.below_smallest.contains(axis.id);
    });
    if (short_axis == schema.size_axes.end()) return std::nullopt;
    const auto spec = std::ranges::find(schema.params, short_axis->id, &ParamSpec::id);
    const auto entered = canonical.as_entered.find(short_axis->id);
    if (spec == schema.params.end() || entered == canonical.as_entered.end()) return std::nullopt;
    if (kind != SizeSearch::monte_carlo) {
        // try_emplace keeps each size already given and fills only the missing axes. A duration
        // has no smallest size filled in, so a missing one stays missing.
        IdMap<double> probed = sizes;
        for (const SizeAxis& axis : schema.size_axes) {
            if (axis.kind != SizeKind::duration)
                probed.try_emplace(axis.id, static_cast<double>(axis.smallest));
        }
        // A cancellation is returned before the reason is looked at. A power that computes, or a
        // refusal about another parameter, falls through to the range.
        const auto power = power_at(at, probed);
        if (!power) {
            const ComputeError& error = power.error();
            if (std::holds_alternative<ComputeError::Cancelled>(error.kind)) return error;
            const auto* invalid = std::get_if<ComputeError::InvalidParameter>(&error.kind);
            if (invalid != nullptr && invalid->param_id == short_axis->id) return error;
        }
    }
    return outside_range(*spec, entered->second);
}

}  // namespace sorvelt::engine
