/*
 * Sorts a freshly read project's scenarios and settles which one is primary, both in place.
 * load_bytes sorts first, so the primary is the earliest candidate in the recorded order.
 */
#include "project/arrangement.hpp"

#include <algorithm>
#include <limits>
#include <map>

namespace sorvelt::project {

void put_in_order(Project& project) {
    const std::vector<std::string> order = std::move(project.manifest.scenario_order);
    project.manifest.scenario_order.clear();
    if (order.empty()) return;
    std::map<std::string_view, std::size_t> position;
    // emplace keeps the first position of a repeated id: b, a, b gives b 0 and a 1. The keys view
    // order's strings, so order must outlive the map.
    for (std::size_t i = 0; i < order.size(); ++i) position.emplace(order[i], i);
    const auto rank = [&](const Scenario& s) {
        const auto it = position.find(s.id);
        // Unlisted scenarios tie at the largest rank, which is why the sort below has to be
        // stable.
        return it == position.end() ? std::numeric_limits<std::size_t>::max() : it->second;
    };
    std::stable_sort(project.scenarios.begin(), project.scenarios.end(),
                     [&](const Scenario& a, const Scenario& b) { return rank(a) < rank(b); });
}

void repair_primary(Project& project) {
    auto& scenarios = project.scenarios;
    if (scenarios.empty()) return;
    const auto first = std::find_if(scenarios.begin(), scenarios.end(), [](const Scenario& s) { return s.is_primary; });
    if (first == scenarios.end()) {
        scenarios.front().is_primary = true;
        return;
    }
    for (auto it = first + 1; it != scenarios.end(); ++it) it->is_primary = false;
}

}  // namespace sorvelt::project
