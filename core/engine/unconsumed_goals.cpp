#include "core/engine/unconsumed_goals.hpp"

#include <algorithm>

namespace sorvelt::engine {
namespace {

bool names_half_width(const ParameterisationGroup& group) {
    return std::ranges::any_of(group.variants, [](const ParameterisationVariant& v) {
        return std::ranges::find(v.params, "half_width_target") != v.params.end();
    });
}

}  // namespace

IdSet unconsumed_goals(std::span<const ParameterisationGroup> groups, InferenceTarget target) {
    IdSet goals;
    if (target == InferenceTarget::power || target == InferenceTarget::precision ||
        target == InferenceTarget::assurance)
        goals.insert("power_target");
    if (target != InferenceTarget::assurance) goals.insert("assurance_target");
    if (target != InferenceTarget::precision) {
        goals.insert("half_width_target");
        for (const ParameterisationGroup& group : groups) {
            if (!names_half_width(group)) continue;
            for (const ParameterisationVariant& v : group.variants)
                goals.insert(v.params.begin(), v.params.end());
        }
    }
    return goals;
}

const IdMap<double>& without_goals(const IdMap<double>& nums, const IdSet& goals,
                                   IdMap<double>& storage) {
    if (std::ranges::none_of(goals, [&nums](const std::string& id) { return nums.contains(id); }))
        return nums;
    storage = nums;
    for (const std::string& id : goals)
        storage.erase(id);
    return storage;
}

}  // namespace sorvelt::engine
