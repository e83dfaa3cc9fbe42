/*
 * Builds a target offered only under certain options of one choice, and writes a target's
 * availability as JSON.
 */
#include "core/values/target_availability.hpp"

#include <utility>

#include "core/json/read.hpp"

namespace sorvelt {

TargetAvailability TargetAvailability::offered_only_when(
    InferenceTarget target, std::string_view choice,
    std::initializer_list<std::string_view> options, std::string reason) {
    // The target counts as available although it has a reason: the reason covers the settings that
    // offered_when leaves out.
    TargetAvailability offered(target, true, std::move(reason));
    offered.offered_when.push_back(UsedWhen::of(choice, options));
    return offered;
}

}  // namespace sorvelt

namespace sorvelt::json {

Value Codec<TargetAvailability>::write(const TargetAvailability& availability) {
    Object o;
    put(o, "target", Codec<InferenceTarget>::write(availability.target));
    put(o, "available", Value(availability.available));
    put(o, "reason", nullable(availability.reason));
    // Unlike reason, which is null when absent, this key is dropped when there is no condition.
    if (!availability.offered_when.empty())
        put(o, "offered_when", used_when_value(availability.offered_when));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
