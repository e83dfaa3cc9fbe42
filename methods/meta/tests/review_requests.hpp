#pragma once
// The registered catalogue without modifiers and the requests the review
// methods' tests send it.

#include <string>
#include <string_view>

#include "methods/registration.hpp"

namespace sorvelt::meta::testing {

inline const Ulvarn& facade() {
    static const Ulvarn catalogue = methods::ulvarn({});
    return catalogue;
}

inline ComputeRequest request(std::string_view method, InferenceTarget target, RawValues values) {
    ComputeRequest r;
    r.method_id = method;
    r.target = target;
    r.values = std::move(values);
    return r;
}

inline RawValues& choose(RawValues& values, const std::string& id, std::string option) {
    values.values.insert_or_assign(id, ParamValue::choice(std::move(option)));
    return values;
}

}  // namespace sorvelt::meta::testing
