#pragma once
// One question put to the engine: which method, with which modifiers, solved
// for which target, from which entered values, and for a simulated design with
// which seed and simulation settings.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json/codec.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/modifier_spec.hpp"
#include "core/values/param_value.hpp"
#include "core/values/simulation_records.hpp"

namespace sorvelt {

struct ComputeRequest {
    std::string method_id;
    std::vector<ModifierSpec> modifiers;
    InferenceTarget target = InferenceTarget::sample_size;
    RawValues values;
    std::optional<std::uint64_t> seed;
    std::optional<SimulationSpec> simulation;

    bool operator==(const ComputeRequest&) const = default;
};

// The "scenarios" argument of run_scenarios: (scenario id, request) pairs.
using ScenarioRequests = std::vector<std::pair<std::string, ComputeRequest>>;

}  // namespace sorvelt

namespace sorvelt::json {

template <>
struct Codec<ComputeRequest> {
    static Value write(const ComputeRequest& r);
    static Result<ComputeRequest> read(const Value& v);
};

Result<ScenarioRequests> read_scenario_requests(const Value& v);

}  // namespace sorvelt::json
