#pragma once
// What the means methods' end-to-end tests send through the catalogue
// facade: the registered catalogue (without modifiers) and a request.

#include <string_view>

#include "methods/registration.hpp"

namespace sorvelt::means::testing {

inline const Ulvarn& facade() {
    static const Ulvarn catalogue = methods::ulvarn({});
    return catalogue;
}

inline ComputeRequest request(std::string_view method, InferenceTarget target,
                              RawValues values = {}) {
    ComputeRequest r;
    r.method_id = method;
    r.target = target;
    r.values = std::move(values);
    return r;
}

}  // namespace sorvelt::means::testing
