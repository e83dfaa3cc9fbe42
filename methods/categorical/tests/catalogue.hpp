#pragma once
// What the categorical methods' tests send through the catalogue facade: the
// registered catalogue (without modifiers) and a request. What they lend a
// method directly is in shared/tests/call_inputs.hpp.

#include <string>
#include <string_view>
#include <utility>

#include "methods/registration.hpp"

namespace sorvelt::categorical::testing {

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

}  // namespace sorvelt::categorical::testing
