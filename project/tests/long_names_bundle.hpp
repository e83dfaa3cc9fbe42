#pragma once
// A bundle within every limit of the archive whose texts are not: seven
// scenarios whose names take all but a little of the 32 MiB an entry may
// unpack to, some hundred kilobytes on disk, which opened whole would hand
// the page an answer of 235 MB.

#include <string>

#include "core/json/codec.hpp"
#include "project/tests/raw_bundle.hpp"
#include "project/tests/sample_project.hpp"

namespace sorvelt::project::testing {

inline std::string names_sized_to_the_entry_limit() {
    std::vector<Scenario> scenarios;
    for (int i = 1; i <= 7; ++i) scenarios.push_back(bare_scenario("s" + std::to_string(i), i == 1));
    Manifest manifest = project_of_scenarios(scenarios).manifest;
    Entries entries;
    for (Scenario& scenario : scenarios) {
        manifest.scenario_order.push_back(scenario.id);
        const std::size_t around = json::to_pretty(scenario).size() - scenario.name.size();
        scenario.name = std::string((32u << 20) - around - 64, 'n');
        entries.emplace_back("scenarios/" + scenario.id + ".json", json::to_pretty(scenario));
    }
    entries.insert(entries.begin(), {"manifest.json", json::to_pretty(manifest)});
    return zip_bytes(entries);
}

}  // namespace sorvelt::project::testing
