#pragma once
// The project as the front end sends it to the save, autosave and seal
// commands, in their argument "payload".

#include <optional>
#include <string>
#include <vector>

#include "core/json/codec.hpp"
#include "project/scenario.hpp"
#include "project/seal.hpp"

namespace sorvelt::shell {

struct ProjectPayload {
    std::string name;
    std::vector<project::Scenario> scenarios;  // in the front end's order
    std::optional<std::string> created;        // of a project opened earlier
    std::optional<std::string> notes;
    std::vector<project::Seal> seals;  // oldest first

    bool operator==(const ProjectPayload&) const = default;
};

}  // namespace sorvelt::shell

namespace sorvelt::json {

// {"name","scenarios","created","notes","seals"}: "name" and "scenarios"
// required, "created" and "notes" absent or null for none, "seals" absent for
// none. Only read: the front end never receives a payload.
template <>
struct Codec<shell::ProjectPayload> {
    static Result<shell::ProjectPayload> read(const Value& v);
};

}  // namespace sorvelt::json
