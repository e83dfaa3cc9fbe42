#pragma once
// The fingerprint of a result: the SHA-256 of one compact JSON object naming
// everything the result was computed from, so that two results with the same
// fingerprint share their inputs and their engine version. The object's keys
// come in this fixed order:
//
//   "method_id"       the method id
//   "engine_version"  engine::engine_version
//   "modifiers"       the ids of the switched-on modifiers, in their order
//   "target"          the target's JSON name
//   "values"          the canonical values (their JSON form: "nums",
//                     "choices", "bools", "vectors", each map in byte order)
//   "seed"            the request's own seed, null when it has none
//   "simulation"      only when the request carries simulation settings:
//                     {"replications":…,"target_mc_se":… or null}
//
// The values are those at the end of solving: after the modifier transforms,
// with whatever a design or effect search wrote. The default seed and
// replications a run falls back on never enter.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"
#include "core/values/simulation_records.hpp"

namespace sorvelt::engine {

struct FingerprintInput {
    std::string_view method_id;
    std::span<const std::string> modifiers;
    InferenceTarget target = InferenceTarget::sample_size;
    const CanonicalSet& values;
    std::optional<std::uint64_t> seed;
    const std::optional<SimulationSpec>& simulation;
};

// The bytes that are hashed: the object above in compact form.
std::string fingerprint_payload(const FingerprintInput& input);

// 64 lower-case hexadecimal digits: the SHA-256 of fingerprint_payload.
std::string fingerprint(const FingerprintInput& input);

}  // namespace sorvelt::engine
