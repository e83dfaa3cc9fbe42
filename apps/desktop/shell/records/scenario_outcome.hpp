#pragma once
// The outcome of recomputing one scenario of a run_scenarios batch.

#include <optional>
#include <string>

#include "core/json/codec.hpp"
#include "core/values/compute_result.hpp"

namespace sorvelt::shell {

struct ScenarioOutcome {
    // The scenario id as it came in the request.
    std::string id;
    // Exactly one of the two is present: the new result, or the compact
    // JSON text of the computation's error.
    std::optional<ComputeResult> result;
    std::optional<std::string> error;

    bool operator==(const ScenarioOutcome&) const = default;
};

}  // namespace sorvelt::shell

namespace sorvelt::json {

// Written only: {"id","result","error"}, all three always written, the
// absent one as null.
template <>
struct Codec<shell::ScenarioOutcome> {
    static Value write(const shell::ScenarioOutcome& outcome);
};

}  // namespace sorvelt::json
