#include "core/values/target_availability.hpp"

#include "core/json/read.hpp"

namespace sorvelt::json {

Value Codec<TargetAvailability>::write(const TargetAvailability& availability) {
    Object o;
    put(o, "target", Codec<InferenceTarget>::write(availability.target));
    put(o, "available", Value(availability.available));
    put(o, "reason", nullable(availability.reason));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
