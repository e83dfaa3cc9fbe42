#pragma once
// A bundle that takes each limit of opening as far as it goes at once: as
// many scenarios as it may hold entries beside its manifest, each named by
// 1,000 characters, holding a vector value of numbers that together take
// nearly all the JSON values the bundle may hold and a narrative text that
// fills what the bundle may unpack to. It opens: it is the most a page is
// ever handed.

#include <algorithm>
#include <string>
#include <vector>

#include "core/json/codec.hpp"
#include "project/load.hpp"
#include "project/tests/raw_bundle.hpp"
#include "project/tests/sample_project.hpp"

namespace sorvelt::project::testing {

inline std::string bundle_at_every_limit() {
    const std::size_t count = bundle_limits.entries - 1;
    std::vector<Scenario> scenarios;
    for (std::size_t i = 1; i <= count; ++i) {
        Scenario scenario = bare_scenario("s" + std::to_string(i), i == 1);
        scenario.name = std::string(bundle_limits.texts.name_characters, 'n');
        scenario.narrative = Narrative{"", "", "en"};
        scenarios.push_back(std::move(scenario));
    }
    Manifest manifest = project_of_scenarios(scenarios).manifest;
    for (const Scenario& scenario : scenarios) manifest.scenario_order.push_back(scenario.id);
    Entries entries{{"manifest.json", json::to_pretty(manifest)}};
    // Each scenario takes its share of what the manifest leaves, less a
    // little, in bytes and in values; scenarios are written compact, as a
    // file from elsewhere may hold them.
    const std::size_t bytes = (bundle_limits.total_bytes - entries.front().second.size()) / count - 64;
    const std::size_t values =
        (bundle_limits.values - json::value_count(json::to_value(manifest))) / count - 16;
    for (Scenario& scenario : scenarios) {
        // A vector value takes its key, its object, their two keys, its kind
        // and its array beside its numbers.
        const std::size_t around = json::value_count(json::to_value(scenario)) + 6;
        scenario.request.values.set_vector("weights", std::vector<double>(values - around, 0.5));
        const std::size_t written = json::to_compact(scenario).size();
        scenario.narrative->text =
            std::string(std::min<std::size_t>(bytes - written, bundle_limits.texts.text_characters), 't');
        entries.emplace_back("scenarios/" + scenario.id + ".json", json::to_compact(scenario));
    }
    return zip_bytes(entries);
}

}  // namespace sorvelt::project::testing
