#pragma once
// Whether a method can be solved for one target, with the reason when not.

#include <optional>
#include <string>

#include "core/json/codec.hpp"
#include "core/values/inference_target.hpp"

namespace sorvelt {

struct TargetAvailability {
    InferenceTarget target = InferenceTarget::sample_size;
    bool available = true;
    // Why the target is not available; rendered text.
    std::optional<std::string> reason;

    bool operator==(const TargetAvailability&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// {"target","available","reason"} (null when absent); written only.
template <>
struct Codec<TargetAvailability> {
    static Value write(const TargetAvailability& availability);
};

}  // namespace sorvelt::json
