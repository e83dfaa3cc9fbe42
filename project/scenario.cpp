/*
 * Writes scenarios and their narratives as JSON, reads them back, and finds numbers that JSON has
 * no way to write. The writers return a plain value and cannot report a failure, so a save calls
 * check_writable before it converts a scenario. The readers fill a local record and return at the
 * first error, so a half-read scenario never reaches the caller.
 */
#include "project/scenario.hpp"

#include <array>
#include <cmath>

#include "core/i18n/render.hpp"
#include "core/json/read.hpp"

namespace sorvelt::project {
namespace {

// Gives the path of the first NaN or infinity, the request's values before the result, or nothing
// when the numbers it looks at are finite. Indexes count from 0: a NaN as the third element of a
// vector with the id "x" gives "request.values.x[2]".
std::optional<std::string> first_unwritable_number(const Scenario& scenario) {
    for (const auto& [id, value] : scenario.request.values.values) {
        const std::string place = "request.values." + id;
        if (const double* real = value.if_real(); real && !std::isfinite(*real)) return place;
        if (const auto* vector = value.if_vector()) {
            for (std::size_t i = 0; i < vector->size(); ++i) {
                if (!std::isfinite((*vector)[i])) return place + "[" + std::to_string(i) + "]";
            }
        }
    }
    if (scenario.result) {
        if (auto place = scenario.result->first_unwritable_number()) return "result." + *place;
    }
    return std::nullopt;
}

}  // namespace

std::expected<void, ProjectError> check_writable(const Scenario& scenario) {
    const auto place = first_unwritable_number(scenario);
    if (!place) return {};
    // Of the malformed kind here; bundle() turns it into the unsavable kind, so that the user
    // reads it in the save's frame.
    return std::unexpected(ProjectError::malformed(
        i18n::render("project.error.unwritable-number", "scenario `{id}` holds a number that JSON cannot carry, at {place}",
                     {{"id", i18n::Arg::from(scenario.id)}, {"place", i18n::Arg::from(*place)}})));
}

}  // namespace sorvelt::project

namespace sorvelt::json {

Value Codec<project::Narrative>::write(const project::Narrative& narrative) {
    Object o;
    put(o, "text", Value(narrative.text));
    put(o, "generated", Value(narrative.generated));
    put(o, "language", Value(narrative.language));
    return Value(std::move(o));
}

Result<project::Narrative> Codec<project::Narrative>::read(const Value& v) {
    auto fields = Fields::open(v, "struct Narrative");
    if (!fields) return std::unexpected(fields.error());
    // The order of the names fixes the indexes used below: 0 is the text, 1 the generated text.
    // The language is left out of this list, so a narrative without one is not refused here.
    auto members = fields->required(std::array<std::string_view, 2>{"text", "generated"});
    if (!members) return std::unexpected(members.error());
    project::Narrative out;
    if (auto r = read_string_into(*(*members)[0], "text", out.text); !r) return std::unexpected(r.error());
    if (auto r = read_string_into(*(*members)[1], "generated", out.generated); !r) return std::unexpected(r.error());
    if (auto r = read_present_string(*fields, "language", out.language); !r) return std::unexpected(r.error());
    return out;
}

Value Codec<project::Scenario>::write(const project::Scenario& scenario) {
    Object o;
    put(o, "id", Value(scenario.id));
    put(o, "name", Value(scenario.name));
    put(o, "is_primary", Value(scenario.is_primary));
    put(o, "request", Codec<ComputeRequest>::write(scenario.request));
    // An absent result is still written, as null, while the four optional members after it are
    // left out when absent. A save compares the text made from this value with the text it read,
    // so a change of this layout also changes which entries count as unaltered.
    put(o, "result", to_value_or_null(scenario.result));
    if (scenario.estimand) put(o, "estimand", Codec<Estimand>::write(*scenario.estimand));
    if (scenario.narrative) put(o, "narrative", Codec<project::Narrative>::write(*scenario.narrative));
    if (scenario.plan) put(o, "plan", Codec<PlanRecord>::write(*scenario.plan));
    if (scenario.navigator) put(o, "navigator", Codec<NavigatorPath>::write(*scenario.navigator));
    return Value(std::move(o));
}

Result<project::Scenario> Codec<project::Scenario>::read(const Value& v) {
    auto fields = Fields::open(v, "struct Scenario");
    if (!fields) return std::unexpected(fields.error());
    auto members = fields->required(std::array<std::string_view, 3>{"id", "name", "request"});
    if (!members) return std::unexpected(members.error());
    project::Scenario out;
    if (auto r = read_string_into(*(*members)[0], "id", out.id); !r) return std::unexpected(r.error());
    if (auto r = read_string_into(*(*members)[1], "name", out.name); !r) return std::unexpected(r.error());
    // A scenario without this member keeps the default of the struct, while one that holds
    // something other than a boolean is refused.
    if (const Value* primary = fields->find("is_primary")) {
        auto flag = read_bool(*primary, "is_primary");
        if (!flag) return std::unexpected(flag.error());
        out.is_primary = *flag;
    }
    auto request = Codec<ComputeRequest>::read(*(*members)[2]);
    if (!request) return std::unexpected(request.error());
    out.request = std::move(*request);
    // The list is built in full before the loop starts, so all five members are read even if the
    // first one fails. The error returned is the first in this order: with both the result and the
    // plan at fault, the result is reported.
    for (auto r : {read_optional_record(*fields, "result", out.result),
                   read_optional_record(*fields, "estimand", out.estimand),
                   read_optional_record(*fields, "narrative", out.narrative),
                   read_optional_record(*fields, "plan", out.plan),
                   read_optional_record(*fields, "navigator", out.navigator)}) {
        if (!r) return std::unexpected(r.error());
    }
    return out;
}

}  // namespace sorvelt::json
