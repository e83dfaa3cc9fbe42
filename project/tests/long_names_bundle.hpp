#pragma once
// A bundle within every limit of the archive whose texts are not:
// scenarios whose names take all but a little of what an entry may unpack
// to, as many as the total holds, some ten kilobytes on disk. Sized so to
// the earlier limits (seven names of 32 MiB), it opened whole into an
// answer of 235 MB.

#include <algorithm>
#include <string>

#include "core/json/codec.hpp"
#include "project/load.hpp"
#include "project/tests/raw_bundle.hpp"
#include "project/tests/sample_project.hpp"

namespace sorvelt::project::testing {

inline std::string names_sized_to_the_entry_limit() {
    const std::size_t count = bundle_limits.total_bytes / bundle_limits.entry_bytes;
    std::vector<Scenario> scenarios;
    for (std::size_t i = 1; i <= count; ++i) scenarios.push_back(bare_scenario("s" + std::to_string(i), i == 1));
    Manifest manifest = project_of_scenarios(scenarios).manifest;
    for (const Scenario& scenario : scenarios) manifest.scenario_order.push_back(scenario.id);
    Entries entries{{"manifest.json", json::to_pretty(manifest)}};
    // Each scenario takes its share of what the manifest leaves of the total.
    const std::size_t share = (bundle_limits.total_bytes - entries.front().second.size()) / count;
    const std::size_t entry = std::min<std::size_t>(bundle_limits.entry_bytes, share) - 64;
    for (Scenario& scenario : scenarios) {
        const std::size_t around = json::to_pretty(scenario).size() - scenario.name.size();
        scenario.name = std::string(entry - around, 'n');
        entries.emplace_back("scenarios/" + scenario.id + ".json", json::to_pretty(scenario));
    }
    return zip_bytes(entries);
}

}  // namespace sorvelt::project::testing
