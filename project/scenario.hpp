#pragma once
// One scenario of a project: a complete sample-size calculation (its request
// and last result) with the protocol details around it, and the user's own
// wording of the justification.

#include <expected>
#include <optional>
#include <string>

#include "core/json/codec.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/compute_result.hpp"
#include "core/values/estimand.hpp"
#include "core/values/navigator_path.hpp"
#include "core/values/plan_record.hpp"
#include "project/project_error.hpp"

namespace sorvelt::project {

// The user's wording shown in place of the generated justification, and the
// generated sentence it was last reconciled with.
struct Narrative {
    std::string text;
    std::string generated;
    std::string language = "en";  // "en" or "fr"

    bool operator==(const Narrative&) const = default;
};

struct Scenario {
    std::string id;  // also names the bundle entry "scenarios/<id>.json"
    std::string name;
    bool is_primary = false;
    ComputeRequest request;
    std::optional<ComputeResult> result;
    std::optional<Estimand> estimand;
    std::optional<Narrative> narrative;
    std::optional<PlanRecord> plan;
    std::optional<NavigatorPath> navigator;

    bool operator==(const Scenario&) const = default;
};

// Refuses, as malformed, a scenario holding a number that would be written as
// null and refused when read back (a non-finite entered value or result size),
// naming its place ("request.values.sd", "result.size.components[0].exact").
std::expected<void, ProjectError> check_writable(const Scenario& scenario);

}  // namespace sorvelt::project

namespace sorvelt::json {

// {"text","generated","language"}; a missing "language" reads as "en".
template <>
struct Codec<project::Narrative> {
    static Value write(const project::Narrative& narrative);
    static Result<project::Narrative> read(const Value& v);
};

// The keys in declaration order: "result" always (null when none), the other
// optional records only when present. On reading "id", "name" and "request"
// are required, a missing "is_primary" is false, and a missing or null
// optional record is none; unknown keys are ignored.
template <>
struct Codec<project::Scenario> {
    static Value write(const project::Scenario& scenario);
    static Result<project::Scenario> read(const Value& v);
};

}  // namespace sorvelt::json
