#pragma once
// A project as a user builds one across the catalogue: one scenario for each
// method, asked as the method's first published example and calculated, the
// payload the page sends for it. A method whose example rests on a
// simulation is passed over, for it takes seconds to calculate; past the
// last method the scenarios begin again at the first.

#include <optional>
#include <string>
#include <vector>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/project/clock_texts.hpp"
#include "apps/desktop/project/project_files.hpp"
#include "apps/desktop/project/project_payload.hpp"
#include "core/contract/fixture.hpp"
#include "core/engine/version.hpp"
#include "core/json/write.hpp"
#include "project/seal.hpp"

namespace sorvelt::shell::testing {

// The method's first published example, calculated; none for a method
// without one or whose example rests on a simulation.
inline std::optional<project::Scenario> calculated_scenario(const Method& method) {
    const std::vector<Fixture> fixtures = method.fixtures();
    if (fixtures.empty()) return std::nullopt;
    ComputeRequest request = request_for(method.id(), fixtures.front());
    auto result = catalogue().compute(request);
    if (!result || result->simulation) return std::nullopt;
    project::Scenario s;
    s.name = method.metadata().title;
    s.request = std::move(request);
    s.result = std::move(*result);
    return s;
}

inline std::vector<project::Scenario> calculated_scenarios() {
    std::vector<project::Scenario> scenarios;
    for (const auto& method : catalogue().methods()) {
        if (auto s = calculated_scenario(*method)) scenarios.push_back(std::move(*s));
    }
    return scenarios;
}

inline ProjectPayload calculated_project(std::size_t count) {
    static const std::vector<project::Scenario> calculated = calculated_scenarios();
    ProjectPayload payload;
    payload.name = "Across the catalogue";
    payload.notes = "One scenario for each method, sealed at each amendment of the protocol.";
    for (std::size_t i = 0; i < count; ++i) {
        project::Scenario s = calculated[i % calculated.size()];
        s.id = "s" + std::to_string(i + 1);
        s.is_primary = i == 0;
        payload.scenarios.push_back(std::move(s));
    }
    return payload;
}

// count copies of one calculated scenario, the two-sample t test of a
// pooled variance at its first published example, as a user who copies a
// scenario again and again to vary it builds them.
inline ProjectPayload copies_of_one_calculation(std::size_t count) {
    static const project::Scenario calculated = [] {
        for (const auto& method : catalogue().methods()) {
            if (method->id() == "means-two-sample-pooled") return *calculated_scenario(*method);
        }
        return project::Scenario{};
    }();
    ProjectPayload payload;
    payload.name = "One calculation, copied";
    payload.notes = "Each copy is a variant of the primary analysis.";
    for (std::size_t i = 0; i < count; ++i) {
        project::Scenario s = calculated;
        s.id = "s" + std::to_string(i + 1);
        s.name = "Variant " + std::to_string(i + 1);
        s.is_primary = i == 0;
        payload.scenarios.push_back(std::move(s));
    }
    return payload;
}

// The payload's JSON as the page sends it.
inline std::string payload_json(const ProjectPayload& payload) {
    json::Object o;
    json::put(o, "name", json::Value(payload.name));
    json::put(o, "scenarios", json::records_value(payload.scenarios));
    json::put(o, "created", payload.created ? json::Value(*payload.created) : json::Value());
    json::put(o, "notes", payload.notes ? json::Value(*payload.notes) : json::Value());
    json::put(o, "seals", json::records_value(payload.seals));
    return json::compact(json::Value(std::move(o)));
}

// The project sealed at one amendment after another, a minute apart from
// from, as long as its file can hold one more seal.
inline ProjectPayload sealed_as_often_as_it_holds(ProjectPayload payload, Clock::time_point from) {
    for (;;) {
        const Clock::time_point at = from + std::chrono::minutes(payload.seals.size());
        auto seal = project::seal_to_keep(project_of(catalogue(), payload, at), utc_text(at), project::app_version,
                                          engine::engine_version);
        if (!seal) return payload;
        payload.seals.push_back(std::move(*seal));
    }
}

}  // namespace sorvelt::shell::testing
