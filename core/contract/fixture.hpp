#pragma once
// One published worked example a method must reproduce. The validation runs
// it as a request and compares the quantity reported under expect_key with
// the published value.

#include <string>
#include <string_view>
#include <vector>

#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt {

struct Fixture {
    // Unique within the method.
    std::string id;
    // The publication and the place in it (table, example, page).
    std::string source;
    // What the example computes.
    std::string description;
    InferenceTarget target = InferenceTarget::sample_size;
    // The ids of the modifiers the example applies, in order.
    std::vector<std::string> modifiers;
    // The entered values, units and parameterisation variants.
    RawValues values;
    // An achieved quantity, an assumption row or a size axis.
    std::string expect_key;
    double expected = 0.0;
    // The largest accepted absolute difference; 0 demands the exact value.
    double tolerance = 0.0;

    bool operator==(const Fixture&) const = default;
};

// The example as a request of the method: one modifier per id in its order,
// its target and values, no seed and no simulation settings.
ComputeRequest request_for(std::string_view method_id, const Fixture& fixture);

}  // namespace sorvelt
