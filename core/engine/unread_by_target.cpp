/*
 * Collects ids in up to three steps: unconsumed goals for any target, then the effect for
 * detectable_effect, or sizes for the targets that solve one. The value pass must have filled
 * canonical first, since its choices and numbers decide which sizes are listed.
 */
#include "core/engine/unread_by_target.hpp"

#include <optional>

#include "core/engine/solve_axis.hpp"
#include "core/engine/unconsumed_goals.hpp"
#include "core/engine/variant_phases.hpp"

namespace sorvelt::engine {
namespace {

// The targets whose answer is a size along one axis, or a whole design.
bool solves_a_size(InferenceTarget target) {
    using enum InferenceTarget;
    return target == sample_size || target == duration || target == precision ||
           target == assurance;
}

}  // namespace

std::vector<std::string> unread_by_target(const EffectiveSchema& schema, const Method& method,
                                          const Canonicalised& canonical, InferenceTarget target) {
    std::vector<std::string> ids;
    for (const std::string_view goal : unconsumed_goals(schema.groups, target).ids())
        ids.emplace_back(goal);
    if (target == InferenceTarget::detectable_effect) {
        // This id is listed twice when the effect parameter also belongs to the group below, so
        // callers can't count on unique ids.
        ids.push_back(schema.effect_param);
        if (const auto group = effect_group_of(schema)) {
            for (const ParamSpec& p : schema.params)
                if (p.group == *group) ids.push_back(p.id);
        }
    }
    if (solves_a_size(target)) {
        // Under duration, precision or assurance, even a method with a design search takes the
        // other branch and lists at most one axis.
        if (target == InferenceTarget::sample_size &&
            method.size_search(canonical.values.choices) == SizeSearch::design) {
            // The design search sets every size.
            for (const SizeAxis& axis : schema.size_axes)
                ids.push_back(axis.id);
        } else {
            // as_entered also holds defaults stored by the value pass, so defaulted_ids goes along
            // to tell them apart; an axis without a number is left out.
            IdMap<double> sizes;
            for (const SizeAxis& axis : schema.size_axes)
                if (const auto it = canonical.as_entered.find(axis.id);
                    it != canonical.as_entered.end())
                    sizes.insert_or_assign(axis.id, it->second);
            const std::optional<SizeKind> kind = target == InferenceTarget::duration
                                                     ? std::optional(SizeKind::duration)
                                                     : std::nullopt;
            // A null result adds no id.
            if (const SizeAxis* axis =
                    solve_axis(schema.size_axes, sizes, canonical.defaulted_ids, kind))
                ids.push_back(axis->id);
        }
    }
    return ids;
}

}  // namespace sorvelt::engine
