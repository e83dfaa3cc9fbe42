/*
 * Works out which goal ids play no part for a given target and strips them from a map of numbers.
 * unconsumed_goals builds the list from the target and the parameterisation groups, and
 * without_goals applies it to the numbers.
 */
#include "core/engine/unconsumed_goals.hpp"

#include <algorithm>

namespace sorvelt::engine {

bool names_half_width(const ParameterisationGroup& group) {
    return std::ranges::any_of(group.variants, [](const ParameterisationVariant& v) {
        return std::ranges::find(v.params, "half_width_target") != v.params.end();
    });
}

namespace {

void add_precision_goals(Goals& goals, std::span<const ParameterisationGroup> groups) {
    // Added before any group is looked at, so it is listed even when no group names it. A group
    // that does name it adds it a second time.
    goals.add("half_width_target");
    for (const ParameterisationGroup& group : groups) {
        if (!names_half_width(group)) continue;
        for (const ParameterisationVariant& v : group.variants)
            for (const std::string& id : v.params)
                goals.add(id);
    }
}

}  // namespace

Goals precision_goals(std::span<const ParameterisationGroup> groups) {
    Goals goals;
    add_precision_goals(goals, groups);
    return goals;
}

Goals unconsumed_goals(std::span<const ParameterisationGroup> groups, InferenceTarget target) {
    Goals goals;
    if (target == InferenceTarget::power || target == InferenceTarget::precision ||
        target == InferenceTarget::assurance)
        goals.add("power_target");
    if (target != InferenceTarget::assurance) goals.add("assurance_target");
    if (target != InferenceTarget::precision) add_precision_goals(goals, groups);
    return goals;
}

const IdMap<double>& without_goals(const IdMap<double>& nums, const Goals& goals,
                                   IdMap<double>& storage) {
    // The result refers to either nums or storage, so both must outlive its use; storage is left
    // untouched on this path.
    if (std::ranges::none_of(goals.ids(),
                             [&nums](std::string_view id) { return nums.contains(id); }))
        return nums;
    storage = nums;
    for (const std::string_view id : goals.ids()) {
        if (const auto it = storage.find(id); it != storage.end()) storage.erase(it);
    }
    return storage;
}

}  // namespace sorvelt::engine
