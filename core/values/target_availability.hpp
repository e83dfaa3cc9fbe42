#pragma once
// Whether a method can be solved for one target, with the reason when not.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/codec.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/used_when.hpp"

namespace sorvelt {

struct TargetAvailability {
    TargetAvailability() = default;
    TargetAvailability(InferenceTarget target, bool available, std::optional<std::string> reason)
        : target(target), available(available), reason(std::move(reason)) {}

    InferenceTarget target = InferenceTarget::sample_size;
    bool available = true;
    // Why the target is not available, or, for one offered only under some
    // settings, why not under the others; rendered text.
    std::optional<std::string> reason;
    // Empty for an available target every setting offers; otherwise it is
    // offered only while each of these settings holds.
    std::vector<UsedWhen> offered_when;

    // An available target offered only under these options of a choice,
    // with the reason it is not under the others.
    static TargetAvailability offered_only_when(InferenceTarget target, std::string_view choice,
                                                std::initializer_list<std::string_view> options,
                                                std::string reason);

    bool operator==(const TargetAvailability&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// {"target","available","reason"} (null when absent), and "offered_when" (a
// list of {"choice","options"}) only when it is not empty; written only.
template <>
struct Codec<TargetAvailability> {
    static Value write(const TargetAvailability& availability);
};

}  // namespace sorvelt::json
