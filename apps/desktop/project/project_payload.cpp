/*
 * Reads a payload out of a JSON value: first the two required members, then the optional ones. The
 * first member that fails ends the reading with its error, so a partly filled payload is not
 * returned.
 */
#include "apps/desktop/project/project_payload.hpp"

#include <array>

#include "core/json/read.hpp"

namespace sorvelt::json {

Result<shell::ProjectPayload> Codec<shell::ProjectPayload>::read(const Value& v) {
    auto fields = Fields::open(v, "struct ProjectPayload");
    if (!fields) return std::unexpected(fields.error());
    // The members come back in the order of these names, which the indexes 0 and 1 below rely on.
    auto members = fields->required(std::array<std::string_view, 2>{"name", "scenarios"});
    if (!members) return std::unexpected(members.error());
    shell::ProjectPayload out;
    if (auto r = read_string_into(*(*members)[0], "name", out.name); !r) return std::unexpected(r.error());
    auto scenarios = read_list<project::Scenario>(*(*members)[1], "scenarios");
    if (!scenarios) return std::unexpected(scenarios.error());
    out.scenarios = std::move(*scenarios);
    // A key without a value leaves its target empty; project_of later stores the current time or
    // empty notes instead.
    for (auto [key, target] : {std::pair{"created", &out.created}, std::pair{"notes", &out.notes}}) {
        if (const Value* text = fields->optional(key)) {
            auto read = read_string(*text, key);
            if (!read) return std::unexpected(read.error());
            *target = std::move(*read);
        }
    }
    if (const Value* seals = fields->find("seals")) {
        auto list = read_list<project::Seal>(*seals, "seals");
        if (!list) return std::unexpected(list.error());
        out.seals = std::move(*list);
    }
    return out;
}

}  // namespace sorvelt::json
