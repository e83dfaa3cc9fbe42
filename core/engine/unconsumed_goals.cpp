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

}  // namespace sorvelt::engine
