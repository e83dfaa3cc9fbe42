#pragma once
// Payloads as the front end sends them, for the tests of the project commands.

#include <chrono>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/project/clock_texts.hpp"
#include "apps/desktop/project/project_payload.hpp"
#include "project/text_bounds.hpp"

namespace sorvelt::shell::testing {

// 2025-03-04T09:15:02.750Z.
inline Clock::time_point an_instant() {
    using namespace std::chrono;
    return Clock::time_point(sys_days(2025y / March / 4) + 9h + 15min + 2s + 750ms);
}

// A pooled two-sample t test sized from its two required values, the
// significance level and power left to the schema's defaults.
inline project::Scenario pooled_scenario(std::string id, bool primary) {
    project::Scenario s;
    s.id = std::move(id);
    s.name = "Scenario " + s.id;
    s.is_primary = primary;
    s.request.method_id = "means-two-sample-pooled";
    s.request.target = InferenceTarget::sample_size;
    s.request.values.set("difference", 0.05).set("sd", 0.1);
    return s;
}

// No text read from a file: a save refuses every text over its bound.
inline const project::LongTextsRead& nothing_read = project::LongTextsRead::none();

inline ProjectPayload payload_of(std::vector<project::Scenario> scenarios) {
    ProjectPayload p;
    p.name = "Trial A";
    p.scenarios = std::move(scenarios);
    return p;
}

}  // namespace sorvelt::shell::testing
